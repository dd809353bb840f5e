#pragma once
#include "art/Library.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/EditorPanel.h"
#include "engine/neweditor/objects/EditorObject.h"
#include "engine/neweditor/panel_objects/PanelObject.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/TextInput.h"
#include "platform/xml/Element.h"

#include <map>
#include <string>

// The editor shown by the menu manager on a headless stage, its open menu closed for a new level.
class EditorFixture : public ScreenFixture {
  public:
    void SetUp() override {
        ScreenFixture::SetUp();
        build();
        menus->show(menus->editor);
        click(*editor().openMenu->getChildByName("newL"));
    }

    Editor& editor() { return *menus->editor; }
    EditorPanel& panel() { return *editor().panel; }

    // A click on the palette icon of that name; the item it made.
    std::shared_ptr<EditorObject> place(const std::string& icon) {
        const std::size_t before = editor().objects.size();
        for (const auto& entry : panel().panelObjects)
            if (entry->sprite->name() == icon) entry->onClick(nullptr);
        return editor().objects.size() > before ? editor().objects.back() : nullptr;
    }

    // An item of that element over a new instance of `art` at (x, y), as the loader makes them.
    std::shared_ptr<EditorObject> add(const std::string& art, const std::string& element, double x = 200,
                                      double y = 200, const std::string& type = "") {
        std::shared_ptr<display::Sprite> a = art::Library::instance().createSprite(art);
        a->setX(x);
        a->setY(y);
        editor().objectLayer->addChild(a);
        return editor().addObject(a, element, nullptr, -1, type);
    }

    display::Point onStage(const EditorObject& item, double dx = 0, double dy = 0) const {
        return item.sprite->localToGlobal({dx, dy});
    }
    // Press at `from`, the pointer moved to `to` over a frame, release there.
    void drag(display::Point from, display::Point to) {
        stage->mouseMove(from.x, from.y);
        stage->mouseDown(from.x, from.y);
        stage->mouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        frame();
        stage->mouseMove(to.x, to.y);
        frame();
        stage->mouseUp(to.x, to.y);
    }
    void key(int code, bool ctrl = false) {
        stage->keyDown(code, 0, false, ctrl, false);
        stage->keyUp(code, 0, false, ctrl, false);
    }
    void shift(bool down) {
        if (down) stage->keyDown(display::Keyboard::SHIFT, 0, true, false, false);
        else stage->keyUp(display::Keyboard::SHIFT, 0, false, false, false);
    }
    // Types into a stepper's entry as the user does: click, select all, type, Enter.
    void typeInto(ui::NumericStepper& stepper, const std::string& text) {
        click(stepper.entry().field());
        stage->keyDown(display::Keyboard::A, 'a', false, true, false);
        stage->textInput(text);
        stage->keyDown(display::Keyboard::ENTER, '\r', false, false, false);
    }

    static std::map<std::string, std::string> attributes(const xml::Element& e) {
        std::map<std::string, std::string> out;
        for (const auto& a : e.attributes())
            out[a.name] = a.value;
        return out;
    }
    static std::vector<std::string> names(const xml::Element& e) {
        std::vector<std::string> out;
        for (const auto& a : e.attributes())
            out.push_back(a.name);
        return out;
    }
};
