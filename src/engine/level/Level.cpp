#include "engine/level/Level.h"

#include "engine/GameConst.h"
#include "engine/GameObject.h"
#include "engine/Landscape.h"
#include "engine/Navigation.h"
#include "engine/Screen.h"
#include "engine/contact/LiquidSourceContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/level/CollisionRules.h"
#include "engine/level/LevelScreenObject.h"
#include "engine/level/LevelVocabulary.h"
#include "engine/level/LevelXmlError.h"
#include "engine/water/WaterParticleSource.h"
#include "game/display/render/WaterRenderer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/Body.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/World.h"
#include "platform/xml/Element.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace {

// The grid of a liquid block, and the jitter of its first two drops per grid point (-5 to 4 px).
constexpr double DROP_GRID = 20;

} // namespace

std::array<double, 3> Level::readStarTime(const xml::Element& levelXml) {
    if (!levelXml.find("star1") || !levelXml.find("star3")) return DEFAULT_STAR_TIME;
    const LevelVocabulary::Kind& kind = LevelVocabulary::kind("LEVEL");
    try {
        const double star1 = kind["star1"].number(levelXml);
        const double star3 = kind["star3"].number(levelXml);
        // Limits that are zero, equal or not rising would divide by zero in the star bar.
        if (star3 > 0 && star1 > star3) return {star1, (star1 + star3) / 2, star3};
        std::cerr << "LEVEL: the star times " << star3 << " and " << star1
                  << " do not rise from above 0; the level plays with 45, 30 and 15 seconds\n";
    } catch (const LevelXmlError& e) {
        std::cerr << e.what() << "; the level plays with 45, 30 and 15 seconds\n";
    }
    return DEFAULT_STAR_TIME;
}

// The steps of building a level, in order.
Level::Level(int levelIndex, const xml::Element& levelXml) : Level(levelIndex, levelXml, false) {}

Level::Level(int levelIndex, const xml::Element& levelXml, bool editorTestLevel)
    : number(levelIndex), world(GameConst::world), editorTestLevel_(editorTestLevel) {
    if (!world) throw std::logic_error("Level: the run has no physics world");
    RunContext& run = RunContext::current();
    // 1. The per-level statics of the object kinds start afresh here (each kind adds its own); a drag
    // and a feeding seen by the tutorial belong to the level they happened in.
    run.monsterGiveUpCount = 0;
    run.tutorialFlags.blockDragged = false;
    run.tutorialFlags.monsterFed = false;
    // 2. The remembered looks: one list per level index, for the whole run.
    if (run.levelMonsters.empty()) run.levelMonsters.assign(GameConst::numberOfLevels, {});
    if (run.levelProfessors.empty()) run.levelProfessors.assign(GameConst::numberOfLevels, {});
    // 3. The star times.
    starTime = readStarTime(levelXml);
    // 4. This is the level now.
    run.level = this;
    try {
        build(levelIndex, levelXml);
    } catch (...) {
        // A level that cannot be built (level XML the reader refuses) leaves nothing behind: no view
        // on the display, no body in the world, no current level.
        destroy();
        throw;
    }
}

void Level::build(int levelIndex, const xml::Element& levelXml) {
    RunContext& run = RunContext::current();
    // 5, 6. The view, and the object bases' level statics.
    view_ = std::make_shared<display::Sprite>();
    screen = std::make_unique<Screen>(view_, levelIndex);
    // The liquid pass draws the drops of this level's object list.
    if (screen->waterRenderer) screen->waterRenderer->setDropSource(&WaterParticleSource::instance());
    GameObject::setScreen(screen.get());
    GameObject::setGameArray(&gameObjects);
    // 7. The reader builds every object, joint and rope, and the level's monster and liquid counts.
    landscape = std::make_shared<Landscape>(view_, gameObjects, *this, levelXml);
    // 8. The status bar, when the screens layer makes one.
    if (run.makeStatusBar) statusbar = run.makeStatusBar();
    if (statusbar) guiObjects.push_back(statusbar);
    // 9. The score timer.
    scoreTimer = GameConst::GetTimer([this] { onScoreTimer(); }, double(SCORE_TICK_MS), 0);
    if (statusbar) statusbar->updateScore(0);
    // 10. The drag hand, inactive and soft.
    hand = physics::PivotJoint::create(world->staticBody(), nullptr, {0, 0}, {0, 0});
    hand->setStiff(false);
    hand->setActive(false);
    world->addJoint(hand);
    // 11. Input.
    listen();
    // 12. The collision rules, last: none runs while the level is being built.
    listeners = std::make_unique<CollisionRules>(*world);
}

Level::~Level() {
    unlisten();
    release();
    gameObjects.release();
}

void Level::listen() {
    viewDown_ = view_->addEventListener(display::MouseEvent::MOUSE_DOWN, [this](display::Event& e) { onMouseDown(&e); });
    display::Stage* stage = GameConst::STAGE ? GameConst::STAGE->stage() : nullptr;
    if (!stage) return;
    stageEvents_ = stage->shared_from_this();
    stageUp_ = stage->addEventListener(display::MouseEvent::MOUSE_UP, [this](display::Event& e) { onMouseUp(&e); });
    stageDeactivate_ =
        stage->addEventListener(display::Event::DEACTIVATE, [this](display::Event& e) { onMouseUp(&e); });
    stageLeave_ = stage->addEventListener(display::Event::MOUSE_LEAVE, [this](display::Event& e) { onMouseUp(&e); });
}

void Level::unlisten() {
    if (auto stage = stageEvents_.lock()) {
        stage->removeEventListener(display::Event::DEACTIVATE, stageDeactivate_);
        stage->removeEventListener(display::Event::MOUSE_LEAVE, stageLeave_);
        stage->removeEventListener(display::MouseEvent::MOUSE_UP, stageUp_);
    }
    if (view_ && viewDown_) view_->removeEventListener(display::MouseEvent::MOUSE_DOWN, viewDown_);
    stageEvents_.reset();
    viewDown_ = stageUp_ = stageDeactivate_ = stageLeave_ = 0;
}

double Level::waterSavePercent() const {
    double left = 0;
    for (std::size_t i = 0; i < gameObjects.size(); ++i)
        if (auto* source = dynamic_cast<const LiquidSourceContact*>(gameObjects[i])) left += source->waterLeft();
    return totalWater != 0 ? left / totalWater : std::numeric_limits<double>::quiet_NaN();
}

int Level::createWaterRect(physics::Vec2 centre, double width, double height, double angle) {
    if (!makeDrop) throw std::logic_error("Level::createWaterRect: no liquid-drop kind makes drops");
    int made = 0;
    auto place = [&](const display::Point& r) {
        gameObjects.add(makeDrop({centre.x + r.x, centre.y + r.y}));
        gameObjects.add(makeDrop({centre.x - r.x, centre.y - r.y}));
        made += 2;
    };
    for (double gx = DROP_GRID / 2; gx < width / 2; gx += DROP_GRID)
        for (double gy = DROP_GRID / 2; gy < height / 2; gy += DROP_GRID) {
            const double jx = GameConst::getInt(10) - 5, jy = GameConst::getInt(10) - 5;
            place(GameConst::rotatePoint({gx + jx, gy + jy}, angle));
            place(GameConst::rotatePoint({-gx, gy}, angle));
        }
    return made;
}

int Level::starAmount() const {
    if (score <= starTime[2]) return 3;
    if (score <= starTime[1]) return 2;
    if (score <= starTime[0]) return 1;
    return 0;
}

bool Level::isLost() const {
    for (GameObject* m : monsters)
        if (auto* monster = dynamic_cast<MonsterContact*>(m); monster && monster->isOnDeath()) return true;
    return false;
}

void Level::stopTimer() {
    scoreTimer = GameConst::destroyTimer(scoreTimer);
}

void Level::onScoreTimer() {
    if (!isOnPause) score += SCORE_STEP;
    if (statusbar) statusbar->updateScore(score);
}

void Level::update() {
    if (isOnPause) return;
    if ((isWin() || isLost()) && !startedNextLevelMenuLoading_) startNextLevelTimer();
    world->step(TIME_STEP * TIME_STEP_FACTOR);
    // A rule that failed inside the step fails the update here, outside the physics engine.
    listeners->rethrowFailure();
    objectPass();
    screen->update();
    moveHand();
    for (std::size_t i = 0; i < guiObjects.size(); ++i)
        if (guiObjects[i]) guiObjects[i]->update();
}

void Level::objectPass() {
    // The length is read anew at every step: objects appended during the pass are updated in it.
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        GameObject* o = gameObjects[i];
        if (!o || o->isDestroyed()) continue;
        o->updateGameObject();
        if (o->state == GameObject::MUST_BE_DESTROYED) {
            o->destroy();
            gameObjects.empty(i);
        }
    }
}

void Level::moveHand() {
    display::DisplayObjectContainer* main = GameConst::STAGE;
    const physics::Vec2 pointer = main ? physics::Vec2{main->mouseX(), main->mouseY()} : physics::Vec2{};
    const std::shared_ptr<physics::Body>& held = hand->bodyB();
    if (hand->isActive() && held && held->isInWorld()) {
        const physics::Vec2 grabbed = held->localToWorld(hand->anchorB());
        physics::Vec2 d{pointer.x - grabbed.x, pointer.y - grabbed.y};
        const double length = std::hypot(d.x, d.y);
        if (length > HAND_REACH) d = {d.x * HAND_REACH / length, d.y * HAND_REACH / length};
        hand->setAnchorA({grabbed.x + d.x, grabbed.y + d.y});
    } else {
        // A held body that left the world (destroyed, or gone through a portal) lets the hand go.
        if (hand->isActive()) hand->setActive(false);
        hand->setAnchorA(pointer);
    }
}

void Level::onMouseDown(display::Event* event) {
    if (world->bodies().size() <= 1) return;
    physics::Vec2 p{};
    if (auto* mouse = dynamic_cast<display::MouseEvent*>(event))
        p = {mouse->stageX, mouse->stageY};
    else if (GameConst::STAGE)
        p = {GameConst::STAGE->mouseX(), GameConst::STAGE->mouseY()};
    for (const std::shared_ptr<physics::Body>& b : world->bodiesUnderPoint(p)) {
        GameObject* o = GameObject::objectOf(*b);
        if (!o || !o->isDragable || !(b->isDynamic() || o->holdsStillUntilGrabbed)) continue;
        o->onHandConnect();
        // The hand leaves the world with a held body that goes; it comes back for the next grab.
        if (!hand->isInWorld()) world->addJoint(hand);
        hand->setBodyB(b);
        hand->setMaxForce(b->mass() * HAND_FORCE_PER_MASS);
        hand->setFrequency(HAND_FREQUENCY);
        hand->setAnchorB(b->worldToLocal(p));
        hand->setAnchorA(p);
        hand->setActive(true);
        return;
    }
}

void Level::onMouseUp(display::Event*) {
    if (hand) hand->setActive(false);
}

void Level::startNextLevelTimer() {
    startedNextLevelMenuLoading_ = true;
    stopTimer();
    if (nextLevelTimer.running()) return;
    nextLevelTimer = GameConst::GetTimer([this] { loadNextLevelMenu(); },
                                         double(isWin() ? WIN_DELAY_MS : LOSS_DELAY_MS), 1);
}

void Level::loadNextLevelMenu() {
    stopTimer();
    Navigation* main = GameConst::mainGame;
    if (isWin()) {
        if (waterSavePercent() > SAVED_LIQUID_SHARE) RunContext::current().counters.saveLevels += 1;
        if (main) main->loadNextLevelMenu();
    } else if (main) {
        main->loadRetryMenu();
    }
    stopNextLevelTimer();
}

void Level::stopNextLevelTimer() {
    nextLevelTimer = GameConst::destroyTimer(nextLevelTimer);
}

// The steps of the teardown, in order.
void Level::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // 2. Leave the pause, which closes the pause screen.
    if (isOnPause) changePause();
    // 3. Explosions still playing go.
    if (ExplosionManager* explosions = ExplosionManager::instance) explosions->clear();
    // 4. No rule runs from here on: no end of contact reaches a half-destroyed level.
    if (listeners) listeners->unregister();
    // 5. Input.
    unlisten();
    // 6. The score timer.
    stopTimer();
    // 7. Every object, also those already destroyed (a second destroy does nothing).
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        if (GameObject* o = gameObjects[i]) o->destroy();
        gameObjects.empty(i);
    }
    // 8. The screen objects.
    for (auto& g : guiObjects)
        if (g) {
            g->destroy();
            g.reset();
        }
    guiObjects.clear();
    statusbar.reset();
    // 9, 10. The reader's ground, then the view.
    if (landscape) landscape->destroy();
    if (screen) screen->destroy();
    // 11. The end timer.
    stopNextLevelTimer();
    // 12. The world loses every body and joint, the hand among them, and gets its gravity back.
    world->clear();
    world->setGravity(physics::World::DEFAULT_GRAVITY);
    // 13. No longer the current level.
    release();
}

void Level::release() {
    RunContext& run = RunContext::current();
    if (run.level == this) run.level = nullptr;
    if (run.gameObjects == &gameObjects) run.gameObjects = nullptr;
}

void Level::changePause() {
    isOnPause = !isOnPause;
    Navigation* main = GameConst::mainGame;
    if (!main) return;
    if (isOnPause)
        main->showPauseMenu();
    else
        main->closeCurrentMenu();
}

void Level::updateLocalization() {
    for (const auto& g : guiObjects)
        if (g) g->updateLocalization();
}

void Level::onSoundChange(bool effectsOn) {
    for (std::size_t i = 0; i < gameObjects.size(); ++i)
        if (GameObject* o = gameObjects[i]; o && !o->isDestroyed()) o->onSoundChange(effectsOn);
}
