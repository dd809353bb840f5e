#pragma once
#include "utils/ClipLookup.h"

#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string_view>
#include <vector>

// The controls of the editor's art: the art lays out a placeholder for each (a clip of the
// control's size, named as the control), and the editor puts a widget of the platform's user
// interface in its place, with the range, step and first value of the table below.
class PanelControls {
  public:
    struct Stepper {
        std::string_view name;
        double minimum, maximum, step, value;
        bool enabled = true;
    };

    PanelControls() = delete;

    // The numeric steppers of the property panel, with their settings.
    static const std::vector<Stepper>& steppers();
    static const Stepper& stepper(std::string_view name);

    // A new widget of type T in the place, size and child order of the placeholder `name` in
    // `parent`, which it replaces; ArtError (naming `where`) when the art has no such child.
    template <class T>
    static std::shared_ptr<T> place(display::DisplayObjectContainer& parent, std::string_view name,
                                    std::string_view where) {
        std::shared_ptr<display::DisplayObject> placeholder = ClipLookup::childNamed(parent, name, where);
        auto widget = std::make_shared<T>();
        const display::Rectangle box = placeholder->getRect(&parent);
        widget->setSize(box.width, box.height);
        widget->setX(box.x);
        widget->setY(box.y);
        widget->setName(std::string(name));
        const int index = parent.getChildIndex(placeholder.get());
        parent.removeChild(placeholder.get());
        parent.addChildAt(widget, index);
        return widget;
    }
};
