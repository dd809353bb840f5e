/*
 * Links a button item to moving platforms through a list of ids. Text from the panel is filtered
 * by platformList before it is stored, and the stored list is filtered again when the element is
 * written, because the editor's items may have changed in between.
 */
#include "engine/neweditor/objects/ButtonEditorObject.h"

#include "engine/neweditor/Editor.h"
#include "engine/neweditor/EditorPanel.h"
#include "engine/neweditor/objects/MovePlatformObject.h"
#include "platform/ui/TextInput.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The number must fill the whole piece, so "12x" and an empty piece are refused, as is any id
// while no editor exists.
bool namesPlatform(std::string_view piece) {
    int id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    if (error != std::errc() || end != piece.data() + piece.size() || !Editor::instance) return false;
    return dynamic_cast<MovePlatformObject*>(Editor::instance->getObjectById(id).get()) != nullptr;
}

} // namespace

// With platforms 398 and 419 present, " 398, 12x,,419" gives "398,419". Repeated ids stay
// repeated. The last piece has no comma, and substr then takes the rest of the text.
std::string ButtonEditorObject::platformList(std::string_view text) {
    std::string out;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = trimmed(text.substr(0, comma));
        if (namesPlatform(piece)) {
            if (!out.empty()) out += ',';
            out.append(piece);
        }
        if (comma == std::string_view::npos) return out;
        text.remove_prefix(comma + 1);
    }
}

void ButtonEditorObject::select() {
    EditorObject::select();
    if (panel) panel->platformIdLabel->setText(platforms);
}

void ButtonEditorObject::takePanelText(std::string_view control, const std::string& text) {
    if (control == "platform_id_label") platforms = platformList(text);
}

ItemElement ButtonEditorObject::element() const {
    ItemElement e = EditorObject::element();
    e.text("platforms", platformList(platforms));
    return e;
}

void ButtonEditorObject::keepSettingsIn(EditorObject& copy) const {
    EditorObject::keepSettingsIn(copy);
    if (auto* c = dynamic_cast<ButtonEditorObject*>(&copy)) c->platforms = platforms;
}
