#include "art/characters/professor/ProfessorSymbols.h"

#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/professor/ProfessorDevice.h"
#include "art/characters/professor/ProfessorDraw.h"
#include "art/characters/professor/ProfessorPoses.h"

#include <cmath>

namespace art::professor {

std::string spriteName(int look) {
    return "Professor" + std::to_string(look + 1) + "Sprite";
}

namespace {

std::string part(int look, const std::string& what) {
    return spriteName(look) + "." + what;
}
std::string poseClip(int look, int pose) {
    return part(look, poses()[std::size_t(pose - 1)].part);
}
std::string bodyClip(int look, int pose) {
    return poseClip(look, pose) + ".body";
}

// The helmet rides on the head: the same bob and lean as the rest of the body.
art::Pose helmetPose(const BodyPose& p) {
    const double a = p.lean * motion::PI / 180, c = std::cos(a), s = std::sin(a);
    art::Pose out;
    out.rotation = p.lean;
    out.x = p.bobX + HIP_X - (c * HIP_X - s * HIP_Y);
    out.y = p.bobY + HIP_Y - (s * HIP_X + c * HIP_Y);
    return out;
}

// The body of one pose: jets (flying only), legs, coat, head, face, then the helmet, which the
// game finds by its index (4 standing, 5 flying) to show or hide it.
SymbolDefinition body(int lookIndex, int pose) {
    const PoseAnimation& anim = poses()[std::size_t(pose - 1)];
    const Look& l = look(lookIndex);
    auto layer = [fn = anim.pose](void (*draw)(paint::Pen&, const BodyPose&)) {
        return kit::vector([fn, draw](display::Graphics& g, int f) {
            paint::Pen pen(g);
            const BodyPose p = fn(f);
            placeBody(pen, p);
            draw(pen, p);
        });
    };
    auto lookLayer = [fn = anim.pose, &l](void (*draw)(paint::Pen&, const Look&, const BodyPose&)) {
        return kit::vector([fn, draw, &l](display::Graphics& g, int f) {
            paint::Pen pen(g);
            const BodyPose p = fn(f);
            placeBody(pen, p);
            draw(pen, l, p);
        });
    };
    std::vector<Layer> layers;
    if (anim.flying) layers.push_back(layer(drawJets));
    layers.push_back(layer(drawLegs));
    layers.push_back(lookLayer(drawCoat));
    layers.push_back(kit::vector([fn = anim.pose, &l](display::Graphics& g, int f) {
        paint::Pen pen(g);
        placeBody(pen, fn(f));
        drawHead(pen, l);
    }));
    layers.push_back(lookLayer(drawFace));
    layers.push_back(
        kit::instance(HELMET, "helmet", 1, 0, [fn = anim.pose](int f) { return helmetPose(fn(f)); }));
    SymbolDefinition d = kit::clip(bodyClip(lookIndex, pose), anim.frames, std::move(layers));
    // The game moves on from these two once the body shows its last frame; holding it there keeps
    // the figure from snapping back to the first frame in between.
    if (!anim.loops) d.stopFrames = {anim.frames};
    return d;
}

SymbolDefinition hand(int lookIndex) {
    const Look& l = look(lookIndex);
    SymbolDefinition d =
        kit::clip(part(lookIndex, "hand"), 1,
                  {kit::placed(DEVICE, "nozzle", 0, 0), kit::vector([&l](display::Graphics& g, int) {
                       paint::Pen pen(g);
                       drawFist(pen, l);
                   })});
    return d;
}

constexpr double FRONT_ARM = 11, BACK_ARM = 10;

SymbolDefinition frontArm(int lookIndex) {
    SymbolDefinition d = kit::clip(part(lookIndex, "rhand"), 1,
                                   {kit::vector([](display::Graphics& g, int) {
                                        paint::Pen pen(g);
                                        drawSleeve(pen, FRONT_ARM);
                                    }),
                                    kit::placed(part(lookIndex, "hand"), "hand", FRONT_ARM + 1, 0)});
    d.requiredChildren = {"hand"};
    return d;
}

SymbolDefinition backArm(int lookIndex) {
    const Look& l = look(lookIndex);
    return kit::animation(part(lookIndex, "lhand"), 1, [&l](display::Graphics& g, int) {
        paint::Pen pen(g);
        drawSleeve(pen, BACK_ARM);
        pen.translate(BACK_ARM + 1.5, 0.5);
        drawFist(pen, l);
    });
}

// One pose: the back arm behind the body, the body, the front arm with the device.
SymbolDefinition poseSymbol(int lookIndex, int pose) {
    SymbolDefinition d =
        kit::clip(poseClip(lookIndex, pose), 1,
                  {kit::placed(part(lookIndex, "lhand"), "lhand", BACK_SHOULDER_X, BACK_SHOULDER_Y),
                   kit::placed(bodyClip(lookIndex, pose), "body", 0, 0),
                   kit::placed(part(lookIndex, "rhand"), "rhand", FRONT_SHOULDER_X, FRONT_SHOULDER_Y)});
    d.requiredChildren = {"body", "rhand", "lhand"};
    return d;
}

// The professor: one top-level frame per pose, each holding that pose's clip. The game goes to a
// pose and stops there.
SymbolDefinition sprite(int lookIndex) {
    std::vector<Layer> layers;
    for (int pose = 1; pose <= POSE_COUNT; ++pose)
        layers.push_back(kit::instance(poseClip(lookIndex, pose), "pose", pose, pose));
    SymbolDefinition d = kit::clip(spriteName(lookIndex), POSE_COUNT, std::move(layers), true);
    d.requiredChildren = {"pose.body.helmet", "pose.rhand.hand.nozzle.gauge", "pose.lhand"};
    return d;
}

// The standing figure the level editor shows: the first look's standing pose, every part held
// still on its first frame.
SymbolDefinition staySprite() {
    SymbolDefinition d = kit::clip("ProfessorStaySprite", 1,
                                   {kit::instance(
                                        part(0, "lhand"), "lhand", 1, 0,
                                        [](int) {
                                            art::Pose p;
                                            p.x = BACK_SHOULDER_X;
                                            p.y = BACK_SHOULDER_Y;
                                            return p;
                                        },
                                        kit::holdFrame(1)),
                                    kit::instance(bodyClip(0, 1), "body", 1, 0, {}, kit::holdFrame(1)),
                                    kit::instance(
                                        part(0, "rhand"), "rhand", 1, 0,
                                        [](int) {
                                            art::Pose p;
                                            p.x = FRONT_SHOULDER_X;
                                            p.y = FRONT_SHOULDER_Y;
                                            return p;
                                        },
                                        kit::holdFrame(1))},
                                   true);
    d.requiredChildren = {"body", "rhand.hand.nozzle", "lhand"};
    return d;
}

} // namespace

std::vector<SymbolDefinition> professorSymbols() {
    std::vector<SymbolDefinition> out = deviceSymbols();
    for (int lookIndex = 0; lookIndex < LOOK_COUNT; ++lookIndex) {
        out.push_back(sprite(lookIndex));
        for (int pose = 1; pose <= POSE_COUNT; ++pose) {
            out.push_back(poseSymbol(lookIndex, pose));
            out.push_back(body(lookIndex, pose));
        }
        out.push_back(frontArm(lookIndex));
        out.push_back(hand(lookIndex));
        out.push_back(backArm(lookIndex));
    }
    out.push_back(staySprite());
    return out;
}

} // namespace art::professor
