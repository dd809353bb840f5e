/*
 * Turns a row of flag clips into a language chooser. selectSprite is the single record of the
 * choice: the glow marks it, getLanguageNumber derives the language code from its name, and
 * onLanguageChange publishes that code before asking the menu manager to relocalize. The
 * constructor picks the starting flag and goes through the same path as a click.
 */
#include "engine/gui/LanguageBlock.h"

#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/MenuManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/system/SystemLanguage.h"
#include "utils/ClipLookup.h"

#include <string>

namespace {

constexpr const char* ART = "local_block";

void cursor(const char* name) {
    if (CursorManager::instance) CursorManager::instance->setState(name);
}

} // namespace

const display::ColorMatrixFilter& LanguageBlock::overFilter() {
    // Built on the first call and shared by every later one.
    static const display::ColorMatrixFilter filter = GameConst::getAdjustColorFilter(20, 20, 0, 0);
    return filter;
}

const display::GlowFilter& LanguageBlock::selectFilter() {
    static const display::GlowFilter glow{0xFFFFFF, 1, 6, 6, 10, 1, false, false};
    return glow;
}

const char* LanguageBlock::flagForLanguage(int code) {
    switch (code) {
    case LocalizedClip::SPANISH:
        return SP_NAME;
    case LocalizedClip::FRENCH:
        return FR_NAME;
    case LocalizedClip::GERMAN:
        return GER_NAME;
    case LocalizedClip::RUSSIAN:
        return RUS_NAME;
    // English and any unlisted code end here, so the result is always one of names and the
    // constructor is sure to match a flag.
    default:
        return USA_NAME;
    }
}

LanguageBlock::LanguageBlock(std::shared_ptr<display::MovieClip> clip) {
    sprite = std::move(clip);
    const sys::SystemLanguage* system = RunContext::current().systemLanguage;
    // With no system language object the start is English, hence the US flag.
    const std::string start = flagForLanguage(system ? system->code() : LocalizedClip::ENGLISH);
    for (const char* name : names) {
        Flag f{ClipLookup::clipNamed(*sprite, name, ART)};
        display::MovieClip* raw = f.clip.get();
        // The flag as a whole takes the pointer, never one of its stripes.
        f.clip->setMouseChildren(false);
        f.clip->setButtonMode(true);
        f.over = f.clip->addEventListener(display::MouseEvent::ROLL_OVER,
                                          [this, raw](display::Event&) { onOver(*raw); });
        f.out = f.clip->addEventListener(display::MouseEvent::ROLL_OUT,
                                         [this, raw](display::Event&) { onOut(*raw); });
        // The listener is stored on the clip itself, so capturing a shared pointer would make the
        // clip keep itself alive. The lock also gives onClick the shared pointer it stores in
        // selectSprite.
        std::weak_ptr<display::MovieClip> weak = f.clip;
        f.click = f.clip->addEventListener(display::MouseEvent::CLICK, [this, weak](display::Event&) {
            if (auto flag = weak.lock()) onClick(flag);
        });
        if (start == name) selectSprite = f.clip;
        flags_.push_back(std::move(f));
    }
    selectSprite->setFilters({selectFilter()});
    ClipLookup::clipNamed(*sprite, "back", ART)->stop();
    // Comes last because it reads selectSprite, which the loop has set by now.
    onLanguageChange();
}

LanguageBlock::~LanguageBlock() {
    unlisten();
}

void LanguageBlock::onLanguageChange() {
    // Set before the manager is told, so that screens relocalize with the new language.
    LocalizedClip::currentLanguage = getLanguageNumber();
    if (MenuManager::instance) MenuManager::instance->onLanguageChange();
}

int LanguageBlock::getLanguageNumber() const {
    const std::string name = selectSprite ? selectSprite->name() : std::string();
    if (name == GER_NAME) return LocalizedClip::GERMAN;
    if (name == FR_NAME) return LocalizedClip::FRENCH;
    if (name == SP_NAME) return LocalizedClip::SPANISH;
    if (name == RUS_NAME) return LocalizedClip::RUSSIAN;
    // Both us and uk arrive here: going from one to the other moves the glow and relocalizes, but
    // the code stays English.
    return LocalizedClip::ENGLISH;
}

void LanguageBlock::onOver(display::MovieClip& flag) {
    // setFilters replaces the whole list, so the chosen flag has to be given its glow again along
    // with the brightening.
    if (&flag == selectSprite.get())
        flag.setFilters({overFilter(), selectFilter()});
    else
        flag.setFilters({overFilter()});
    cursor(CursorManager::GRAB);
}

void LanguageBlock::onOut(display::MovieClip& flag) {
    if (&flag == selectSprite.get())
        flag.setFilters({selectFilter()});
    else
        flag.setFilters({});
    cursor(CursorManager::STATIC);
}

void LanguageBlock::onClick(const std::shared_ptr<display::MovieClip>& flag) {
    // A click on the chosen flag changes nothing and triggers no relocalizing.
    if (flag == selectSprite) return;
    if (selectSprite) selectSprite->setFilters({});
    // The brightening comes back only when the pointer next enters the flag.
    flag->setFilters({selectFilter()});
    // Must precede onLanguageChange, which takes the language from this flag.
    selectSprite = flag;
    onLanguageChange();
}

void LanguageBlock::unlisten() {
    for (Flag& f : flags_) {
        f.clip->removeEventListener(display::MouseEvent::ROLL_OVER, f.over);
        f.clip->removeEventListener(display::MouseEvent::ROLL_OUT, f.out);
        f.clip->removeEventListener(display::MouseEvent::CLICK, f.click);
    }
    // Emptying the list makes a second call harmless, as when the destructor runs after destroy.
    flags_.clear();
}

void LanguageBlock::destroy() {
    unlisten();
    selectSprite.reset();
    GuiObject::destroy();
}
