#include "platform/ui/Focus.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace ui {

bool focusInField(const display::Stage& stage) {
    // Only fields that are selectable or editable take the focus; any field holding it counts.
    return dynamic_cast<const display::TextField*>(stage.focus().get()) != nullptr;
}

} // namespace ui
