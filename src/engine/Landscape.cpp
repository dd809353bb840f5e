/*
 * Turns a level's XML into objects, pictures, water and joints. The constructor refuses faulty XML
 * before touching anything, then marks how many objects and display children exist, so that an
 * exception during build can be undone back to those marks and passed on. build makes the ground
 * body and follows the order of LEVEL_PASSES, with buildKind serving the passes that have no
 * method of their own. Joints find their ends by id among the objects already listed, so they
 * depend on the earlier passes. Skipped elements are counted and reported through note.
 */
#include "engine/Landscape.h"

#include "art/Library.h"
#include "engine/AttachableGameObject.h"
#include "engine/GameConst.h"
#include "engine/GameObjectList.h"
#include "engine/JointTypes.h"
#include "engine/Screen.h"
#include "engine/blocks/GameBlock.h"
#include "engine/contact/BurnableContact.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelCheck.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/landscape/LevelPass.h"
#include "engine/level/Level.h"
#include "engine/level/LevelXmlError.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/MotorJoint.h"
#include "platform/physics/World.h"
#include "platform/xml/Element.h"
#include "utils/BDUtils.h"
#include "utils/rasterization/RasterizatedClip.h"
#include "utils/rasterization/RasterizationManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

// The dark outline drawn around the visible terrain.
const raster::GlowFilter TERRAIN_GLOW{.colour = 0x3C4346, .alpha = 1, .blurX = 3, .blurY = 3, .strength = 15,
                                      .quality = 3, .inner = false, .knockout = false};
constexpr int TERRAIN_GLOW_MARGIN = 8;
// "DecoSprite" before the decoration's number.
constexpr std::size_t DECORATION_PREFIX = 10;

std::vector<const xml::Element*> named(const xml::Element& level, std::string_view name) {
    return level.childrenNamed(name);
}

// Null without a screen or while the screen has no water renderer; the callers then still keep
// their clip in clips_ but register it nowhere.
Renderer* renderer() {
    Screen* screen = Screen::instance;
    return screen ? screen->waterRenderer.get() : nullptr;
}

} // namespace

Landscape::Landscape(std::shared_ptr<display::Sprite> levelSprite, GameObjectList& gameObjects, Level& level,
                     const xml::Element& levelXml)
    : gameObjects_(&gameObjects), level_(level), levelSprite_(std::move(levelSprite)) {
    if (!world) throw std::logic_error("Landscape: the level's ground needs the physics world");
    if (!levelSprite_) throw std::logic_error("Landscape: the level has no display container");
    const std::vector<std::string> found = faults(levelXml);
    // The message carries the first fault and the number of the others: three faults give the
    // first one's text and "(and 2 more faults)".
    if (!found.empty())
        throw LevelXmlError(found.front() +
                            (found.size() > 1 ? " (and " + std::to_string(found.size() - 1) + " more faults)" : ""));
    // The marks for rollBack: what stood in the list and in the sprite before this point is left
    // alone.
    firstObject_ = gameObjects.size();
    firstChild_ = levelSprite_->numChildren();
    try {
        build(levelXml);
    } catch (...) {
        // C++ runs no destructor for an object whose constructor throws, so what build has put
        // into the list, the sprite and the world must be taken back here.
        rollBack();
        throw;
    }
}

Landscape::~Landscape() = default;

std::vector<std::string> Landscape::faults(const xml::Element& levelXml) {
    return LevelCheck::faults(levelXml);
}

void Landscape::note(std::string message) {
    std::cerr << message << "\n";
    messages_.push_back(std::move(message));
}

void Landscape::build(const xml::Element& levelXml) {
    // 1. The layer of foreground art, above the renderer and below every placed clip; the ground.
    blockLayer = std::make_shared<display::Sprite>();
    blockLayer->setMouseEnabled(false);
    blockLayer->setMouseChildren(false);
    levelSprite_->addChild(blockLayer);
    body = physics::Body::create(physics::BodyType::Static, {0, 0});
    // Lets a look-up from the ground's body or one of its shapes end at this Landscape.
    setObjectOf(*body, this);
    world->addBody(body);

    LevelBuild b(*this, level_, *gameObjects_, levelSprite_, blockLayer);
    // Gathered before the passes, because buildJoints needs these ids to tell a joint to an
    // element that was skipped from a joint to the ground; getObjectById answers both with the
    // ground.
    for (const xml::Element& e : levelXml.children())
        if (LevelKinds::isUnbuilt(e)) unbuiltIds_.push_back(e.text("id"));
    for (const LevelPassInfo& pass : LEVEL_PASSES) {
        switch (pass.pass) {
        case LevelPass::TERRAIN: buildTerrain(b, levelXml); break;
        case LevelPass::BALL: break;
        case LevelPass::DECORATION: buildDecorations(levelXml); break;
        case LevelPass::WATER_BLOCK: buildWaterBlocks(levelXml); break;
        case LevelPass::JOINT: buildJoints(levelXml); break;
        case LevelPass::ENVIRONMENT: buildEnvironment(b, levelXml); break;
        default: buildKind(b, levelXml, pass.element);
        }
    }
    // 31. Every block has an update (the BOX_METAL blocks their first: their welds merge now).
    for (std::size_t i = 0; i < gameObjects_->size(); ++i)
        if (auto* block = dynamic_cast<GameBlock*>(gameObjects_->at(i))) block->updateGameObject();
    for (const auto& [element, count] : skipped_)
        note(element + ": " + std::to_string(count) + (count == 1 ? " element" : " elements") +
             " skipped: nothing builds them yet");
}

// Runs the builder of each element of this name and files what it returns: in the object list,
// among gameBlocks_ for GAME_BLOCK, and in the level's monster and water tallies where the kind
// asks for them. Kinds with looks get one set on the build helper before the builder runs.
void Landscape::buildKind(LevelBuild& b, const xml::Element& levelXml, std::string_view element) {
    const LevelKind* kind = LevelKinds::find(element);
    const std::vector<const xml::Element*> elements = named(levelXml, element);
    if (elements.empty()) return;
    // Looks: the remembered ones of this level index, else drawn without repeat from a pool.
    std::vector<std::vector<int>>* remembered = nullptr;
    if (kind && kind->remembered == LevelLooks::Monsters) remembered = &Level::levelMonsters;
    if (kind && kind->remembered == LevelLooks::Professors) remembered = &Level::levelProfessors;
    // Grown to one entry per level before it is indexed by the level number; an empty entry means
    // that no looks are remembered yet.
    if (remembered && remembered->size() < static_cast<std::size_t>(GameConst::numberOfLevels))
        remembered->resize(GameConst::numberOfLevels);
    // An editor test level, or a number outside the table, neither reads nor stores looks and
    // draws new ones each time.
    const bool remembers = remembered && !level_.isEditorTestLevel() && level_.number >= 0 &&
                           level_.number < static_cast<int>(remembered->size());
    const std::vector<int> given = remembers ? (*remembered)[level_.number] : std::vector<int>{};
    std::vector<int> pool, used;
    if (kind)
        for (int look = 0; look < kind->looks; ++look)
            pool.push_back(look);
    std::size_t drawn = 0;
    for (const xml::Element* e : elements) {
        const LevelKind::Build* builder = LevelKinds::builderFor(*e);
        if (!builder) {
            // Counted before a look is taken, so an element without a builder uses up none.
            ++skipped_[std::string(element)];
            continue;
        }
        if (kind && kind->looks > 0) {
            if (!given.empty()) {
                // Remembered looks are dealt in order, and elements beyond them are not built:
                // with {2, 0} remembered, a third element is passed over.
                if (drawn >= given.size()) continue;
                b.setLook(given[drawn++]);
            } else {
                // Each look is dealt once, so a kind with 3 looks builds at most 3 elements here.
                if (pool.empty()) continue;
                const std::size_t at = static_cast<std::size_t>(GameConst::getInt(static_cast<double>(pool.size())));
                // The cap keeps the index inside the pool even if the draw equals its size: with 3
                // looks left, a draw of 3 takes index 2. The erase below must use the same cap to
                // remove the look just set.
                b.setLook(pool[std::min(at, pool.size() - 1)]);
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(std::min(at, pool.size() - 1)));
            }
            used.push_back(b.look());
        }
        std::shared_ptr<GameObject> object = (*builder)(b, *e);
        // A builder may return no object; nothing is then listed or tallied for the element.
        if (!object) continue;
        gameObjects_->add(object);
        if (element == "GAME_BLOCK")
            if (auto* block = dynamic_cast<GameBlock*>(object.get())) gameBlocks_.push_back(block);
        if (kind && kind->monster) {
            level_.monsters.push_back(object.get());
            // Taken from the list's size rather than counted up, so the two agree after each
            // monster added.
            level_.monstersToFeed = static_cast<int>(level_.monsters.size());
        }
        if (kind && !kind->liquid.empty()) level_.totalWater += LevelBuild::number(*e, kind->liquid);
    }
    // Only the first build of a level stores its looks; later builds find them in given and leave
    // the entry as it is.
    if (remembers && given.empty() && !used.empty()) (*remembered)[level_.number] = used;
}

void Landscape::buildTerrain(LevelBuild& b, const xml::Element& levelXml) {
    // A level without terrain and edging has no terrain picture.
    if (!levelXml.firstChild("DBLOCK") && !levelXml.firstChild("MASK_DECO")) return;
    // The ground texture, shown only where the mask of terrain rectangles has shapes.
    std::shared_ptr<display::Sprite> texture = art::Library::instance().createSprite("GameBackForMask");
    auto mask = std::make_shared<display::Sprite>();
    texture->addChild(mask);
    texture->setMask(mask);
    // The build helper holds the mask only while the DBLOCK elements are built; clearing it
    // afterwards keeps later passes away from it.
    b.setTerrainMask(mask);
    buildKind(b, levelXml, "DBLOCK");
    b.setTerrainMask(nullptr);
    // The filter sits on the masked texture alone, so the edging pieces added beside it get no
    // outline of their own.
    texture->setFilters({TERRAIN_GLOW});
    // The edging art over the texture, not clipped by the mask, each piece on a whole pixel.
    auto terrain = std::make_shared<display::Sprite>();
    terrain->addChild(texture);
    for (const xml::Element* e : named(levelXml, "MASK_DECO")) {
        auto piece = art::Library::instance().create(LevelBuild::text(*e, "sprite"));
        // Rounds to the nearest whole pixel, halves upward: 10.4 gives 10, 10.5 gives 11 and -2.5
        // gives -2.
        piece->setX(std::floor(LevelBuild::number(*e, "x") + 0.5));
        piece->setY(std::floor(LevelBuild::number(*e, "y") + 0.5));
        piece->setRotation(LevelBuild::number(*e, "angle"));
        terrain->addChild(piece);
    }
    raster::IntPoint offset;
    // The capture covers the bounds of what is drawn, which leave the glow out: a margin keeps the
    // outline on the terrain's outer edges too, and the trim takes off what stays transparent.
    BDUtils::Frame picture = BDUtils::getBitmapdataBySprite(terrain, &offset, true, TERRAIN_GLOW_MARGIN);
    // With nothing to show, no clip is made and terrainX and terrainY are not set here.
    if (!picture || picture->width() == 0 || picture->height() == 0) return;
    terrainX = offset.x;
    terrainY = offset.y;
    auto set = std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{picture},
                                                    std::vector<raster::IntPoint>{offset});
    terrainClip = std::make_shared<BitmapdataCustomClip>(set);
    // Kept even without a renderer, since rollBack destroys clips through this list.
    clips_.push_back(terrainClip);
    if (Renderer* r = renderer()) r->addClipAt(terrainClip, Renderer::WOOD);
}

void Landscape::buildDecorations(const xml::Element& levelXml) {
    int missing = 0;
    for (const xml::Element* e : named(levelXml, "DECORATION")) {
        const std::string sprite = LevelBuild::text(*e, "sprite");
        // "DecoSprite7" leaves "7", which is entry 6 of the store. Text without a number there
        // makes this line throw, and the constructor then rolls the level back.
        const std::size_t n = std::stoul(sprite.substr(DECORATION_PREFIX));
        // A number past the store and an entry without a picture are treated alike: counted,
        // reported once after the loop, and no reason to fail the level.
        if (n < 1 || n > GameDataStore::decorations.size() || !GameDataStore::decorations[n - 1]) {
            ++missing;
            continue;
        }
        auto clip = std::make_shared<BitmapDrawClip>(GameDataStore::decorations[n - 1]);
        clip->sync(LevelBuild::number(*e, "x"), LevelBuild::number(*e, "y"), LevelBuild::number(*e, "angle"));
        clips_.push_back(clip);
        if (Renderer* r = renderer()) r->addClipAt(clip, Renderer::DECORATION);
    }
    if (missing > 0)
        note("DECORATION: " + std::to_string(missing) + " decorations not drawn, the art cache holds no decorations");
}

void Landscape::buildWaterBlocks(const xml::Element& levelXml) {
    const std::vector<const xml::Element*> elements = named(levelXml, "WATER_BLOCK");
    if (elements.empty()) return;
    if (!Level::makeDrop) {
        // Without a drop maker the whole pass is skipped, and the count joins the report at the
        // end of build.
        skipped_["WATER_BLOCK"] += static_cast<int>(elements.size());
        return;
    }
    // A rectangle of 120 px times its scales, no larger than the stage: more drops than fill the
    // stage could never be played, and a huge scale would ask for millions of them.
    for (const xml::Element* e : elements) {
        // The sign of a scale is dropped: 2 asks for 240 px and -0.5 for 60 px, before the cap.
        const double width = std::min(std::abs(120 * LevelBuild::number(*e, "scaleX")), double(GameConst::SCREEN_W));
        const double height = std::min(std::abs(120 * LevelBuild::number(*e, "scaleY")), double(GameConst::SCREEN_H));
        level_.createWaterRect({LevelBuild::number(*e, "x"), LevelBuild::number(*e, "y")}, width, height,
                               LevelBuild::number(*e, "angle"));
    }
}

// True when no listed object bears the id and it belongs to an element found unbuilt at the start.
// An id known nowhere gives false and stands for the ground; an id that a built object also bears
// gives false too.
bool Landscape::namesUnbuilt(const std::string& id) const {
    return getObjectById(id) == this &&
           std::find(unbuiltIds_.begin(), unbuiltIds_.end(), id) != unbuiltIds_.end();
}

// Works in three rounds whose order matters: block-to-block welds are recorded first, the blocks
// then merge on their update, and only after that are the remaining joints attached, to the
// objects that survived.
void Landscape::buildJoints(const xml::Element& levelXml) {
    const std::vector<const xml::Element*> joints = named(levelXml, "JOINT");
    auto anchorOf = [](const xml::Element& j) {
        return physics::Vec2{LevelBuild::number(j, "x"), LevelBuild::number(j, "y")};
    };
    // 26. Welds between two blocks: each block notes the other as a weld partner.
    std::vector<bool> welded(joints.size(), false);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const xml::Element& j = *joints[i];
        if (LevelBuild::text(j, "type") != JointTypes::WEILD) continue;
        auto* a = dynamic_cast<GameBlock*>(getObjectById(LevelBuild::text(j, "object1")));
        auto* c = dynamic_cast<GameBlock*>(getObjectById(LevelBuild::text(j, "object2")));
        // An end that is the ground or no block leaves the weld unmarked, so the last round
        // handles it as an ordinary joint. So does a weld whose two ids lead to the same block.
        if (!a || !c || a == c) continue;
        welded[i] = true;
        std::optional<JointRecord> record = a->addJoint(anchorOf(j), JointTypes::WEILD, c->body);
        // The first block's record goes to the second, which then notes that same joint instead of
        // making another.
        c->addJoint(anchorOf(j), JointTypes::WEILD, a->body, record ? &*record : nullptr);
    }
    // 27. Each GAME_BLOCK block's first update: it absorbs the blocks welded to it.
    for (GameBlock* block : gameBlocks_)
        block->updateGameObject();
    // 28. Every other joint, its ends resolved anew (an absorbed block's id finds its survivor). The
    // plastic blocks, frozen by their first update, are dynamic meanwhile so that the physics world
    // takes their joints; the last update (step 31) freezes them again and takes their pivots out.
    for (std::size_t i = 0; i < gameObjects_->size(); ++i)
        if (auto* block = dynamic_cast<GameBlock*>(gameObjects_->at(i)); block && block->isDragable && block->body)
            block->body->setType(physics::BodyType::Dynamic);
    int waiting = 0;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (welded[i]) continue;
        const xml::Element& j = *joints[i];
        const std::string type = LevelBuild::text(j, "type");
        const std::string id1 = LevelBuild::text(j, "object1"), id2 = LevelBuild::text(j, "object2");
        // A MOTOR joint pins object1 to the world and makes no use of object2, so only its first
        // id can hold it back.
        if (namesUnbuilt(id1) || (type != JointTypes::MOTOR && namesUnbuilt(id2))) {
            ++waiting;
            continue;
        }
        // Neither pointer can be null: an id that no object bears gives this Landscape, whose
        // static body then serves as that end.
        GameObject* o1 = getObjectById(id1);
        GameObject* o2 = getObjectById(id2);
        const physics::Vec2 anchor = anchorOf(j);
        if (type == JointTypes::MOTOR) {
            o1->addJoint(anchor, JointTypes::MOTOR);
            if (LevelBuild::flag(j, "motor") && o1->body) {
                auto motor = physics::MotorJoint::create(o1->body, world->staticBody(), LevelBuild::number(j, "speed"), 0);
                // The object gets the motor only once the world has accepted it.
                if (motor && world->addJoint(motor)) o1->setMotorJoint(motor);
            }
            continue;
        }
        if (type == JointTypes::REVOLUTE || type == JointTypes::WEILD) {
            // The joint is made by object1 unless object2 alone is an AttachableGameObject; with
            // both or neither of that type, object1 makes it. The partner then only notes the
            // maker's record.
            const bool secondMakes = dynamic_cast<AttachableGameObject*>(o2) && !dynamic_cast<AttachableGameObject*>(o1);
            GameObject* maker = secondMakes ? o2 : o1;
            GameObject* partner = secondMakes ? o1 : o2;
            std::optional<JointRecord> record = maker->addJoint(anchor, type, partner->body);
            partner->addJoint(anchor, type, maker->body, record ? &*record : nullptr);
        }
        // Fire passes along every joint but a pin, and along joints of codes that join nothing.
        auto* b1 = dynamic_cast<BurnableContact*>(o1);
        auto* b2 = dynamic_cast<BurnableContact*>(o2);
        // The link is made in both directions, and a joint whose ids lead to one object adds none,
        // so nothing is set touching itself.
        if (b1 && b2 && o1 != o2) {
            b1->addTouch(*o2);
            b2->addTouch(*o1);
        }
    }
    if (waiting > 0)
        note("JOINT: " + std::to_string(waiting) + (waiting == 1 ? " joint" : " joints") +
             " skipped, they join elements whose kind is not built yet");
}

void Landscape::buildEnvironment(LevelBuild& b, const xml::Element& levelXml) {
    for (const xml::Element* e : named(levelXml, "ENVIRONMENT")) {
        auto art = b.placedClip(LevelBuild::text(*e, "type"), LevelBuild::number(*e, "x"), LevelBuild::number(*e, "y"),
                                LevelBuild::number(*e, "angle"), false);
        blockLayer->addChild(art);
    }
    // 30. The foreground art becomes one flat picture in the layer's place.
    if (blockLayer->numChildren() == 0) return;
    // Read before the layer is turned into a picture, so that the picture goes in at the layer's
    // own depth.
    const int index = levelSprite_->getChildIndex(blockLayer.get());
    std::shared_ptr<RasterizatedClip> flat = RasterizationManager::instance().getClipByClip(blockLayer);
    // The flat picture is a new clip, so the mouse settings of the old layer have to be made on it
    // again.
    flat->setMouseEnabled(false);
    flat->setMouseChildren(false);
    levelSprite_->addChildAt(flat, index);
    blockLayer = flat;
}

void Landscape::rollBack() {
    // Goes from the newest object back to the mark. The test comes before the decrement: with 7
    // slots and a mark of 4 it visits 6, 5 and 4, and it stops cleanly at a mark of 0. The slots
    // are emptied, not removed, so the list keeps its length.
    for (std::size_t i = gameObjects_->size(); i-- > firstObject_;) {
        if (GameObject* o = gameObjects_->at(i)) o->destroy();
        gameObjects_->empty(i);
    }
    for (const auto& c : clips_)
        c->destroy();
    clips_.clear();
    while (levelSprite_->numChildren() > firstChild_)
        levelSprite_->removeChildAt(levelSprite_->numChildren() - 1);
    // The level's tallies are set to nothing as a whole, not reduced by what this build added.
    level_.monsters.clear();
    level_.monstersToFeed = 0;
    level_.totalWater = 0;
    // Comes last because onDestroy drops gameObjects_, which the loop above still walks.
    destroy();
}

// Returns the first object in list order whose ids contain this one; an object may bear several,
// as a merged block does.
GameObject* Landscape::getObjectById(std::string_view id) const {
    if (gameObjects_)
        for (std::size_t i = 0; i < gameObjects_->size(); ++i)
            if (GameObject* o = gameObjects_->at(i); o && std::find(o->ids.begin(), o->ids.end(), id) != o->ids.end())
                return o;
    // No match, or no list after destruction, gives the ground, so callers get an object for
    // whatever id they pass. The cast is needed because the method is const and its result is not.
    return const_cast<Landscape*>(this);
}

void Landscape::onDestroy() {
    // From here on a look-up by id gives the ground and no longer reaches into the level's list.
    gameObjects_ = nullptr;
    GameObject::onDestroy();
}
