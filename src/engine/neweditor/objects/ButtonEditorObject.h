#pragma once
#include "engine/neweditor/objects/EditorObject.h"

#include <string>

// A pressure button (BUTTON) that drives moving platforms: `platforms` lists their pair ids joined
// by bare commas ("398,419"). Of what the user types only the ids of the editor's moving platforms
// are kept, blanks dropped; a platform removed later is left out when the button is written.
class ButtonEditorObject : public EditorObject {
  public:
    using EditorObject::EditorObject;

    void select() override;
    void takePanelText(std::string_view control, const std::string& text) override;
    // The ids of `text` (split at commas, blanks trimmed) that name a moving platform of the editor,
    // joined by bare commas, in their order.
    static std::string platformList(std::string_view text);

    std::string platforms;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;
};
