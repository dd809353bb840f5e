/*
 * Exercises a menu and the pieces it holds (action buttons, sponsor pictures, localized captions)
 * on a headless stage, with no menu manager involved. The tests send pointer moves and clicks
 * through the stage to art under a shared game container. They then read back the display order,
 * the focus, the cursor state and the list of opened pages. Screens find that container through
 * the run context, so the fixture's context must be in place before a menu is shown.
 */
#include "engine/gui/Menu.h"

#include "art/Library.h"
#include "engine/CursorManager.h"
#include "engine/FakeArtCache.h"
#include "engine/GameConst.h"
#include "engine/RunContext.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "platform/app/RecordingCursors.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/system/Links.h"

#include <gtest/gtest.h>

namespace {

// A stage with a game container as STAGE, and the cursor manager on recording cursors.
class MenuTest : public ::testing::Test {
  protected:
    MenuTest()
        : links([this](const std::string& url) {
              // Records the address instead of opening a page; returning true reports success to
              // the caller.
              opened.push_back(url);
              return true;
          }) {
        // The container must be on the stage, or pointer events sent to the stage would not reach
        // the art in it.
        stage->addChild(game);
        cache.initBds();
        cursorManager = std::make_unique<CursorManager>(cursors, cache);
    }

    // A 100 x 40 box of art at (x, y) in the game container.
    std::shared_ptr<display::MovieClip> box(double x, double y) {
        auto clip = std::make_shared<display::MovieClip>();
        auto shape = std::make_shared<display::Shape>();
        shape->graphics().beginFill(0xFF0000);
        shape->graphics().drawRect(0, 0, 100, 40);
        clip->addChild(shape);
        clip->setX(x);
        clip->setY(y);
        game->addChild(clip);
        return clip;
    }
    void pointer(double x, double y) { stage->mouseMove(x, y); }
    void click(double x, double y) {
        // Moving first makes a click also roll over its target, so hover effects such as the
        // cursor change run before the press.
        stage->mouseMove(x, y);
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }

    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(700, 525);
    std::shared_ptr<display::Sprite> game = std::make_shared<display::Sprite>();
    FakeArtCache cache;
    app::RecordingCursors cursors;
    std::unique_ptr<CursorManager> cursorManager;
    std::vector<std::string> opened;
    sys::Links links;
    // Declared last because it takes the addresses of the links and the container: members are
    // destroyed in reverse order, so the context goes before what it points to.
    RunContext::Scope run{{.links = &links, .stage = game.get()}};
};

TEST_F(MenuTest, ShowPutsTheScreenOnTopAndHideTakesItOff) {
    Menu a(std::make_shared<display::MovieClip>(), 10, 20), b;
    EXPECT_FALSE(a.isShown());
    EXPECT_EQ(a.container->x(), 10);
    EXPECT_EQ(a.container->getChildAt(0), a.sprite);
    a.show();
    b.show();
    // With two screens shown the last index is 1, so b sits there and a at 0 until a is shown
    // again.
    EXPECT_EQ(game->getChildIndex(b.container.get()), game->numChildren() - 1);
    // Shown again, a screen on display moves above everything else.
    a.show();
    EXPECT_EQ(game->getChildIndex(a.container.get()), game->numChildren() - 1);
    EXPECT_TRUE(b.isShown());
    a.hide();
    // Hiding a screen that is already off display must be harmless.
    a.hide();
    EXPECT_FALSE(a.isShown());
    EXPECT_TRUE(b.isShown());
}

TEST_F(MenuTest, AScreenBuiltWithAParentIsOnDisplayAtOnceAndTakesTheKeys) {
    auto field = std::make_shared<display::TextField>();
    field->setType(display::TextFieldType::Input);
    game->addChild(field);
    stage->setFocus(field);
    ASSERT_EQ(stage->focus(), field);
    // A null sprite is allowed. The given parent puts the bar on display without a call to show(),
    // and the focus leaves the text field.
    Menu bar(nullptr, 0, 480, game);
    EXPECT_TRUE(bar.isShown());
    EXPECT_NE(stage->focus(), field);
}

TEST_F(MenuTest, DestroyReleasesEverythingForGood) {
    // This object's sprite was never put on display, so destroy() has to cope with art that has no
    // parent.
    GuiObject loose;
    loose.sprite = std::make_shared<display::MovieClip>();
    loose.destroy();
    EXPECT_TRUE(loose.isDestroyed);
    EXPECT_EQ(loose.sprite, nullptr);

    Menu menu(std::make_shared<display::MovieClip>());
    int clicks = 0;
    auto art = art::Library::instance().createButton("PreloaderContinueButton");
    auto holder = box(0, 0);
    // The button's art hangs under a box outside the menu, so its removal has to come through the
    // menu's list of buttons.
    holder->addChild(art);
    art->setX(300);
    art->setY(300);
    menu.buttons.push_back(std::make_shared<ButtonSimple>(art, [&](display::Event*) { ++clicks; }));
    menu.show();
    menu.destroy();
    EXPECT_TRUE(menu.isDestroyed);
    EXPECT_EQ(menu.container, nullptr);
    EXPECT_TRUE(menu.buttons.empty());
    EXPECT_EQ(art->parent(), nullptr);
    // The container is null by now, so show() must do nothing rather than use it.
    menu.show();
    click(300, 300);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MenuTest, ButtonsRunTheirActionAndSetTheCursor) {
    auto holder = box(0, 0);
    auto art = art::Library::instance().createButton("PreloaderContinueButton");
    holder->addChild(art);
    art->setX(300);
    art->setY(300);
    // Holds one entry per action run: true when an event came with it, false when it was null. The
    // click gives true and the direct doAction() false.
    std::vector<bool> events;
    ButtonSimple button(art, [&](display::Event* e) { events.push_back(e != nullptr); });
    EXPECT_EQ(button.parent.lock(), holder);
    // Kept before reset(), which puts the up state in place of the over state; the next pointer
    // move must bring this same object back.
    const auto over = art->overState();

    button.reset();
    EXPECT_EQ(art->overState(), art->upState());
    pointer(300, 300);
    EXPECT_EQ(art->overState(), over);
    EXPECT_EQ(cursorManager->state(), CursorManager::GRAB);
    click(300, 300);
    button.doAction();
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    pointer(600, 500);
    EXPECT_EQ(cursorManager->state(), CursorManager::STATIC);

    button.destroy();
    EXPECT_EQ(art->parent(), nullptr);
    // The art goes back on display so the click can land on it: the count staying at 2 then shows
    // that the action was disconnected, not just out of reach.
    holder->addChild(art);
    click(300, 300);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MenuTest, ASponsorPictureBrightensUnderThePointerAndOpensItsPage) {
    auto clip = box(200, 200);
    BrandSprite brand(BrandConst::OPEN_WALKTHROUGH, clip);
    // The box covers x 200 to 300 and y 200 to 240, so this point is its centre, while (600, 500)
    // lies well outside.
    pointer(250, 220);
    ASSERT_EQ(clip->filters().size(), 1u);
    EXPECT_EQ(cursorManager->state(), CursorManager::GRAB);
    click(250, 220);
    EXPECT_EQ(opened, std::vector<std::string>{BrandConst::links()[1]});
    pointer(600, 500);
    EXPECT_TRUE(clip->filters().empty());
    EXPECT_EQ(cursorManager->state(), CursorManager::STATIC);

    brand.destroy();
    EXPECT_EQ(clip->parent(), nullptr);
    // Back under the pointer after destroy(), the clip must neither open a page nor change the
    // cursor, so both the click and the hover reactions are gone.
    game->addChild(clip);
    click(250, 220);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(cursorManager->state(), CursorManager::STATIC);
}

TEST_F(MenuTest, LocalizedCaptionsShowTheCurrentLanguage) {
    auto clip = art::Library::instance().createClip("MainMenuPlayText");
    Menu menu;
    menu.localizedClips.push_back(std::make_shared<LocalizedClip>(clip));
    EXPECT_EQ(clip->currentFrame(), LocalizedClip::ENGLISH);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(clip->mouseEnabled());
    // Changed after the caption was built on the English frame, so the German frame shows that
    // show() applies the current language again.
    LocalizedClip::currentLanguage = LocalizedClip::GERMAN;
    menu.show();
    EXPECT_EQ(clip->currentFrame(), LocalizedClip::GERMAN);
}

} // namespace
