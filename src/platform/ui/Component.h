#pragma once
#include "platform/display/Sprite.h"
#include "platform/ui/Skin.h"

namespace ui {

// The base of every widget: a sprite with a size of its own, an enabled state and a skin. Setting the
// width or height resizes the widget (it is drawn anew at that size) instead of scaling it.
//
// Widgets raise CHANGE (not bubbling) at themselves for the user's own edits only: a value set from
// code raises nothing.
class Component : public display::Sprite {
  public:
    Component(double width, double height, Skin skin);

    double componentWidth() const { return width_; }
    double componentHeight() const { return height_; }
    // Sizes that are not finite are ignored; negative ones count as 0.
    void setSize(double width, double height);
    void setWidth(double w) override { setSize(w, height_); }
    void setHeight(double h) override { setSize(width_, h); }

    // A disabled widget is drawn faded and ignores the pointer and the keyboard.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    const Skin& skin() const { return skin_; }
    void setSkin(Skin skin);

  protected:
    // Lays the widget out and draws it anew for its size, state and skin. Subclasses call it at the
    // end of their constructor.
    virtual void redraw() = 0;
    // Called when the enabled state or the skin changes, before redraw: widgets made of other widgets
    // pass the change on to them.
    virtual void enabledChanged() {}
    virtual void skinChanged() {}
    // CHANGE at this widget.
    void dispatchChange();

  private:
    double width_, height_;
    bool enabled_ = true;
    Skin skin_;
};

} // namespace ui
