#include "engine/gui/LanguageBlock.h"

#include "engine/gui/MainMenu.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/level/Level.h"

#include <gtest/gtest.h>

namespace {

using LanguageBlockTest = ScreenFixture;

bool glows(const display::DisplayObject& flag) {
    for (const display::Filter& f : flag.filters())
        if (std::holds_alternative<display::GlowFilter>(f)) return true;
    return false;
}

// The system's preferred locale picks the flag, and so the language, of the run: after its language
// part is taken out of whatever form the system gives it.
TEST_F(LanguageBlockTest, TheSystemLanguagePicksTheStartFlag) {
    struct Case {
        const char* locale;
        const char* flag;
        int language;
    };
    const Case cases[] = {{"en", "us", LocalizedClip::ENGLISH},        {"en-GB", "us", LocalizedClip::ENGLISH},
                          {"pt-BR", "us", LocalizedClip::ENGLISH},     {"", "us", LocalizedClip::ENGLISH},
                          {"de-DE", "ger", LocalizedClip::GERMAN},     {"de_DE.UTF-8", "ger", LocalizedClip::GERMAN},
                          {"fr_CA", "fr", LocalizedClip::FRENCH},      {"es", "sp", LocalizedClip::SPANISH},
                          {"ru_RU.UTF-8", "ru", LocalizedClip::RUSSIAN}};
    for (const Case& c : cases) {
        build(c.locale);
        const LanguageBlock& block = *menus->mainMenu->localBlock;
        EXPECT_EQ(block.selectSprite->name(), c.flag) << c.locale;
        EXPECT_TRUE(glows(*block.selectSprite)) << c.locale;
        EXPECT_EQ(LocalizedClip::currentLanguage, c.language) << c.locale;
        // Screens built after the main menu start in that language.
        EXPECT_EQ(menus->chooseMenu->localizedClips.front()->sprite->currentFrame(), c.language) << c.locale;
        menus.reset();
    }
}

TEST_F(LanguageBlockTest, ClicksOnFlagsChangeTheLanguageOfEveryScreen) {
    build("en-US");
    CountingLevel level;
    MainMenu& menu = *menus->mainMenu;
    menus->show(menus->mainMenu);
    auto flag = [&](const char* name) { return menu.localBlock->sprite->getChildByName(name); };

    // The chosen flag again: nothing happens.
    click(*flag("us"));
    EXPECT_EQ(level.relocalized, 0);

    // The other English flag moves the glow; the language stays, the screens are relocalized.
    click(*flag("uk"));
    EXPECT_TRUE(glows(*flag("uk")));
    EXPECT_FALSE(glows(*flag("us")));
    EXPECT_EQ(LocalizedClip::currentLanguage, LocalizedClip::ENGLISH);
    EXPECT_EQ(level.relocalized, 1);

    click(*flag("ger"));
    EXPECT_EQ(LocalizedClip::currentLanguage, LocalizedClip::GERMAN);
    EXPECT_EQ(level.relocalized, 2);
    EXPECT_TRUE(glows(*flag("ger")));
    EXPECT_TRUE(flag("uk")->filters().empty());
    // The menu holding the flags shows it at once; a screen not displayed shows it when it is shown.
    EXPECT_EQ(menu.localizedClips.front()->sprite->currentFrame(), LocalizedClip::GERMAN);
    menus->show(menus->creditsMenu);
    for (const auto& clip : menus->creditsMenu->localizedClips)
        EXPECT_EQ(clip->sprite->currentFrame(), LocalizedClip::GERMAN);
    level.destroy();
}

// Under the pointer a flag brightens (keeping its glow when chosen) and the cursor opens; leaving it
// puts back its own look.
TEST_F(LanguageBlockTest, FlagsAnswerThePointer) {
    build("fr");
    menus->show(menus->mainMenu);
    auto flag = [&](const char* name) { return menus->mainMenu->localBlock->sprite->getChildByName(name); };
    pointAt(*flag("fr"));
    EXPECT_EQ(flag("fr")->filters().size(), 2u);
    EXPECT_EQ(cursorManager->state(), CursorManager::GRAB);
    pointAt(*flag("sp"));
    EXPECT_EQ(flag("fr")->filters().size(), 1u);
    EXPECT_TRUE(glows(*flag("fr")));
    ASSERT_EQ(flag("sp")->filters().size(), 1u);
    EXPECT_FALSE(glows(*flag("sp")));
    stage->mouseMove(5, 520);
    EXPECT_TRUE(flag("sp")->filters().empty());
    EXPECT_EQ(cursorManager->state(), CursorManager::STATIC);
}

} // namespace
