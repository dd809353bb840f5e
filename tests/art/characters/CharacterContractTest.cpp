// What the game relies on in the art of the monsters, the professors, the cannon, the liquid, the
// fire, the explosion and the portals, checked on instances made by the library.
#include "art/Library.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace art {
namespace {

using display::DisplayObject;
using display::DisplayObjectContainer;
using display::MovieClip;
using display::Rectangle;

const Library& lib() {
    return Library::instance();
}

std::shared_ptr<MovieClip> clip(const std::string& name) {
    return lib().createClip(name);
}

std::shared_ptr<DisplayObject> childAt(const DisplayObject& o, int index) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    return c && index < c->numChildren() ? c->getChildAt(index) : nullptr;
}

std::shared_ptr<MovieClip> clipAt(const DisplayObject& o, int index) {
    return std::dynamic_pointer_cast<MovieClip>(childAt(o, index));
}

std::shared_ptr<DisplayObject> named(const DisplayObject& o, const std::string& name) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    return c ? c->getChildByName(name) : nullptr;
}

std::shared_ptr<MovieClip> namedClip(const DisplayObject& o, const std::string& name) {
    return std::dynamic_pointer_cast<MovieClip>(named(o, name));
}

// Every clip below `o` (not `o` itself).
void forEachNestedClip(const DisplayObject& o, const std::function<void(MovieClip&)>& fn) {
    auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    if (!c) return;
    for (int i = 0; i < c->numChildren(); ++i) {
        auto child = c->getChildAt(i);
        if (auto* m = dynamic_cast<MovieClip*>(child.get())) fn(*m);
        forEachNestedClip(*child, fn);
    }
}

// Animations the game shows from captured pictures of the clip's own frames: nothing nested in
// them moves, since the capture does not step nested clips.
void expectNothingNestedMoves(const std::string& name) {
    auto c = clip(name);
    for (int f = 1; f <= c->totalFrames(); ++f) {
        c->gotoAndStop(f);
        forEachNestedClip(*c, [&](MovieClip& m) {
            EXPECT_EQ(m.totalFrames(), 1) << name << " frame " << f << " nests an animation";
        });
    }
}

std::string monster(int look) {
    return "MonsterSprite" + std::to_string(look);
}
std::string professor(int look) {
    return "Professor" + std::to_string(look) + "Sprite";
}

double centreX(const Rectangle& r) {
    return r.x + r.width / 2;
}
double centreY(const Rectangle& r) {
    return r.y + r.height / 2;
}

// ---- monsters ----

TEST(MonsterArt, TwelveStateClipsEachAloneAtIndexZero) {
    for (int look = 1; look <= 6; ++look) {
        auto m = clip(monster(look));
        EXPECT_FALSE(m->isPlaying()) << "a monster rests on its first state until the game picks one";
        ASSERT_EQ(m->totalFrames(), 12) << monster(look);
        for (int f = 1; f <= 12; ++f) {
            m->gotoAndStop(f);
            ASSERT_EQ(m->numChildren(), 1) << monster(look) << " frame " << f;
            auto state = clipAt(*m, 0);
            ASSERT_TRUE(state) << monster(look) << " frame " << f;
            EXPECT_GE(state->totalFrames(), 2) << monster(look) << " frame " << f << " is not an animation";
        }
    }
}

TEST(MonsterArt, WaveRunsPastTheFrameItsCallIsTimedTo) {
    for (int look = 1; look <= 6; ++look) {
        auto m = clip(monster(look));
        m->gotoAndStop(3);
        // The call plays when frame 78, counted from 0, shows; the state ends at the last frame.
        EXPECT_GT(clipAt(*m, 0)->totalFrames() - 1, 78) << monster(look);
    }
}

// The swallow's first capture fades all six drops in on every frame of the state clip of frame 8,
// its second fades w6 out: all six must be there on each of its frames.
TEST(MonsterArt, SwallowStateHoldsTheSixDropsOnEveryFrame) {
    for (int look = 1; look <= 6; ++look) {
        auto m = clip(monster(look));
        m->gotoAndStop(8);
        auto state = clipAt(*m, 0);
        for (int k = 1; k <= state->totalFrames(); ++k) {
            state->gotoAndStop(k);
            for (int w = 1; w <= 6; ++w) {
                const std::string name = std::string(1, 'w') + char('0' + w);
                auto drop = named(*state, name);
                ASSERT_TRUE(drop) << monster(look) << " frame " << k << " lacks w" << w;
                EXPECT_FALSE(drop->getBounds(state.get()).isEmpty()) << "w" << w << " draws nothing";
            }
        }
    }
}

TEST(MonsterArt, StateAnimationsAreTheirOwnFrames) {
    for (int look = 1; look <= 6; ++look) {
        auto m = clip(monster(look));
        for (int f = 1; f <= 12; ++f) {
            m->gotoAndStop(f);
            for (int k = 1; k <= clipAt(*m, 0)->totalFrames(); ++k) {
                auto state = clipAt(*m, 0);
                state->gotoAndStop(k);
                forEachNestedClip(*state, [&](MovieClip& c) {
                    EXPECT_EQ(c.totalFrames(), 1) << monster(look) << " state " << f << " frame " << k;
                });
            }
        }
    }
}

// The picture stands on the body: the registration point is the body's middle, the body spans
// about x -39..39 and y -52..48 (feet included). Hops and squashes move the edges a little.
TEST(MonsterArt, EveryFrameCoversTheBodyAroundTheRegistrationPoint) {
    for (int look = 1; look <= 6; ++look) {
        auto m = clip(monster(look));
        for (int f = 1; f <= 12; ++f) {
            m->gotoAndStop(f);
            auto state = clipAt(*m, 0);
            for (int k = 1; k <= state->totalFrames(); ++k) {
                state->gotoAndStop(k);
                const Rectangle r = state->getRect(state.get());
                const std::string at =
                    monster(look) + " state " + std::to_string(f) + " frame " + std::to_string(k);
                EXPECT_LE(r.left(), -30) << at;
                EXPECT_GE(r.right(), 30) << at;
                EXPECT_LE(r.top(), -34) << at;
                EXPECT_GE(r.bottom(), 30) << at;
                EXPECT_TRUE(Rectangle({-80, -100, 160, 165}).containsRect(r)) << at << " " << r;
            }
        }
    }
}

// The pixels of an object drawn with its registration point at the middle of a 200 x 200 area.
struct Picture {
    std::vector<std::uint32_t> pixels;
};

Picture picture(const DisplayObject& o) {
    constexpr int SIZE = 200;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, SIZE / 2.0, SIZE / 2.0);
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    const_cast<DisplayObject&>(o).render(rc, display::Matrix(), 1);
    cairo_surface_flush(s);
    Picture p;
    for (int y = 0; y < SIZE; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                 y * cairo_image_surface_get_stride(s));
        p.pixels.insert(p.pixels.end(), row, row + SIZE);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return p;
}

// How many pixels differ visibly between two pictures.
int changed(const Picture& a, const Picture& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const std::uint32_t p = a.pixels[i], q = b.pixels[i];
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 48) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// Frame f of `clip` as a picture (the clip is left there).
Picture frameOf(MovieClip& c, int f) {
    c.gotoAndStop(f);
    return picture(c);
}

// One animation ends where the next begins, and loops close on themselves: the step across the
// seam is no bigger than the smaller of the steps next to it within the animations.
void expectSmoothSeam(MovieClip& from, MovieClip& to, const std::string& what) {
    const int n = from.totalFrames();
    const Picture beforeEnd = frameOf(from, std::max(1, n - 1)), end = frameOf(from, n);
    const Picture start = frameOf(to, 1), afterStart = frameOf(to, std::min(to.totalFrames(), 2));
    const int step = std::min(changed(beforeEnd, end), changed(start, afterStart));
    EXPECT_LE(changed(end, start), 2 * step + 60) << what << ": within " << step;
}

// The state clip of a monster; the monster stays alive with it.
struct StateClip {
    std::shared_ptr<MovieClip> monster, state;
    MovieClip& operator*() const { return *state; }
};

StateClip stateClip(int look, int state, int frame) {
    auto m = clip(monster(look));
    m->gotoAndStop(state);
    auto s = clipAt(*m, 0);
    s->gotoAndStop(frame);
    return {m, s};
}

TEST(MonsterArt, StatesFlowIntoEachOther) {
    struct Seam {
        int from, to; // top-level frames; the last frame of `from` leads to the first of `to`
    };
    // Loops (to itself), the wave back to waiting, the swallow's start, the joy of being full,
    // landings and falling asleep.
    const Seam seams[] = {{1, 1}, {2, 2}, {4, 4}, {7, 7},  {12, 12}, {3, 2},
                          {8, 4}, {5, 1}, {9, 1}, {10, 2}, {11, 12}};
    for (int look = 1; look <= 6; ++look) {
        for (const Seam& s : seams) {
            auto from = stateClip(look, s.from, 1), to = stateClip(look, s.to, 1);
            expectSmoothSeam(*from, *to,
                             monster(look) + " " + std::to_string(s.from) + " -> " + std::to_string(s.to));
        }
    }
}

// ---- professors ----

TEST(ProfessorArt, SixPosesWithTheirBodyArmsDeviceAndGauge) {
    for (int look = 1; look <= 4; ++look) {
        auto p = clip(professor(look));
        EXPECT_FALSE(p->isPlaying());
        ASSERT_EQ(p->totalFrames(), 6);
        for (int pose = 1; pose <= 6; ++pose) {
            p->gotoAndStop(pose);
            const std::string at = professor(look) + " pose " + std::to_string(pose);
            auto poseClip = clipAt(*p, 0);
            ASSERT_TRUE(poseClip) << at;
            auto body = namedClip(*poseClip, "body");
            ASSERT_TRUE(body) << at;
            EXPECT_GE(body->totalFrames(), 2) << at;
            ASSERT_TRUE(named(*poseClip, "lhand")) << at;
            auto rhand = named(*poseClip, "rhand");
            ASSERT_TRUE(rhand) << at;
            auto hand = named(*rhand, "hand");
            ASSERT_TRUE(hand) << at;
            auto nozzle = clipAt(*hand, 0);
            ASSERT_TRUE(nozzle) << at;
            EXPECT_EQ(nozzle->totalFrames(), 2) << at;
            auto gauge = clipAt(*nozzle, 0);
            ASSERT_TRUE(gauge) << at;
            EXPECT_EQ(gauge->totalFrames(), 100) << at;
        }
    }
}

// The game shows or hides the helmet as child 4 of the body in the standing poses and child 5 in
// the flying ones, and makes the head's physics circle 19 px round (-6, -17) with it.
TEST(ProfessorArt, HelmetIsTheBodysChildFourStandingAndFiveFlying) {
    for (int look = 1; look <= 4; ++look) {
        auto p = clip(professor(look));
        for (int pose = 1; pose <= 6; ++pose) {
            p->gotoAndStop(pose);
            auto body = namedClip(*clipAt(*p, 0), "body");
            const int index = pose <= 4 ? 4 : 5;
            for (int f = 1; f <= body->totalFrames(); ++f) {
                body->gotoAndStop(f);
                const std::string at =
                    professor(look) + " pose " + std::to_string(pose) + " frame " + std::to_string(f);
                auto helmet = childAt(*body, index);
                ASSERT_TRUE(helmet) << at;
                EXPECT_EQ(helmet->name(), "helmet") << at;
                // The dome matches the circle; the brim reaches a little further forward.
                const Rectangle r = helmet->getRect(body.get());
                EXPECT_NEAR(r.left(), -6 - 19, 4) << at;
                EXPECT_NEAR(r.top(), -17 - 19, 3) << at;
                EXPECT_GE(r.right(), -6 + 19 - 3) << at;
                EXPECT_LE(r.right(), -6 + 19 + 6) << at;
            }
        }
    }
}

// The game turns to pouring when the preparing body reaches its last frame, and to standing when
// putting away does: those ends meet the next pose's start.
TEST(ProfessorArt, PreparingAndPuttingAwayEndInTheNextPose) {
    for (int look = 1; look <= 4; ++look) {
        for (auto [from, to] : {std::pair{2, 3}, {4, 1}}) {
            auto a = clip(professor(look)), b = clip(professor(look));
            a->gotoAndStop(from);
            b->gotoAndStop(to);
            auto endBody = namedClip(*clipAt(*a, 0), "body");
            auto startBody = namedClip(*clipAt(*b, 0), "body");
            expectSmoothSeam(*endBody, *startBody, professor(look) + " " + std::to_string(from));
        }
    }
}

// Drops leave from the point (16, -6) of the device: its mouth.
TEST(ProfessorArt, DeviceMouthIsAtTheEmissionPoint) {
    auto device = clipAt(*named(*named(*clipAt(*clip(professor(1)), 0), "rhand"), "hand"), 0);
    device->gotoAndStop(1);
    const Rectangle r = device->getRect(device.get());
    EXPECT_NEAR(r.right(), 16, 2);
    EXPECT_TRUE(r.contains(14, -6));
    // The barrel's opening spans the emission height.
    EXPECT_TRUE(device->hitTestPoint(14, -6, true));
}

TEST(ProfessorArt, EditorFigureIsStill) {
    auto p = clip("ProfessorStaySprite");
    for (const char* name : {"body", "rhand", "lhand"})
        ASSERT_TRUE(named(*p, name)) << name;
    ASSERT_TRUE(named(*named(*p, "rhand"), "hand"));
    EXPECT_FALSE(p->isPlaying());
    forEachNestedClip(
        *p, [](MovieClip& c) { EXPECT_FALSE(c.isPlaying() && c.totalFrames() > 1) << c.name() << " moves"; });
}

// ---- the cannon ----

TEST(CannonArt, BarrelHasThreePosesEachWithTheGauge) {
    auto cannon = clip("CannonSpritee");
    auto main = namedClip(*cannon, "main");
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->isPlaying());
    ASSERT_EQ(main->totalFrames(), 3);
    EXPECT_DOUBLE_EQ(main->x(), 7);
    EXPECT_DOUBLE_EQ(main->y(), 0);
    for (int pose = 1; pose <= 3; ++pose) {
        main->gotoAndStop(pose);
        auto poseClip = clipAt(*main, 0);
        ASSERT_TRUE(poseClip) << pose;
        auto holder = childAt(*poseClip, 0);
        ASSERT_TRUE(holder) << pose;
        auto indicator = namedClip(*holder, "indicator");
        ASSERT_TRUE(indicator) << pose;
        EXPECT_EQ(indicator->totalFrames(), 100);
        EXPECT_FALSE(indicator->isPlaying());
    }
    // Drops are born at (39.5, 0) of the barrel, inside it.
    main->gotoAndStop(1);
    const Rectangle r = main->getRect(main.get());
    EXPECT_TRUE(r.contains(39.5, 0));
    EXPECT_NEAR(r.right(), 48.5, 2.5);
}

// ---- liquid, fire, explosion, portals ----

TEST(EffectArt, FrameCountsTheGameReadsFrom) {
    struct Expect {
        const char* name;
        int least, most;
    };
    const Expect table[] = {
        {"LiquidFireSprite", 40, 1000},  // the liquid pass shows frames 0 to 39
        {"MonsterBarSpriteX", 100, 100}, // frame n shows n %
        {"SeparateParticleSprite", 2, 30}, {"ExplosionSprite", 2, 60},
        {"PortalFieldAnimation", 2, 60},   {"CircleSprite", 1, 1},
    };
    for (const Expect& e : table) {
        auto c = clip(e.name);
        EXPECT_GE(c->totalFrames(), e.least) << e.name;
        EXPECT_LE(c->totalFrames(), e.most) << e.name;
    }
}

TEST(EffectArt, CapturedAnimationsShowFromTheirFirstFrameWithNothingNestedMoving) {
    for (const char* name :
         {"LiquidFireSprite", "SeparateParticleSprite", "ExplosionSprite", "PortalFieldAnimation"}) {
        expectNothingNestedMoves(name);
        auto c = clip(name);
        c->gotoAndStop(1);
        EXPECT_FALSE(c->getRect(c.get()).isEmpty()) << name << " shows nothing when it starts";
    }
}

// The explosion fades out as one shape: wherever it is see-through, each row through its middle is
// evenly see-through inside its outline. Separately transparent pieces would show where they overlap.
TEST(EffectArt, ExplosionFadesAsOneShape) {
    auto c = clip("ExplosionSprite");
    constexpr int SIZE = 200;
    int fading = 0;
    for (int f = 1; f < c->totalFrames(); ++f) {
        const Picture p = frameOf(*c, f);
        auto alpha = [&](int x, int y) { return int(p.pixels[std::size_t(y) * SIZE + x] >> 24); };
        int top = SIZE, bottom = -1, most = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                if (alpha(x, y) > 8) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    most = std::max(most, alpha(x, y));
                }
        if (bottom < 0 || most >= 250) continue;
        ++fading;
        for (int y = top + (bottom - top) * 2 / 5; y <= top + (bottom - top) * 3 / 5; ++y) {
            int first = -1, last = -1;
            for (int x = 0; x < SIZE; ++x)
                if (alpha(x, y) > 8) {
                    if (first < 0) first = x;
                    last = x;
                }
            int lo = 255, hi = 0;
            for (int x = first + 6; x <= last - 6; ++x) {
                lo = std::min(lo, alpha(x, y));
                hi = std::max(hi, alpha(x, y));
            }
            if (last - first > 12) {
                EXPECT_LE(hi - lo, 14) << "frame " << f << " row " << y;
            }
        }
    }
    EXPECT_GE(fading, 3);
}

// The liquid pass scales the disc and cuts the blurred stamps at blue levels 170, 157 and 144:
// a disc centred on the registration point, dark in blue, nothing around it.
TEST(EffectArt, DropStampIsADarkCentredDisc) {
    auto disc = clip("CircleSprite");
    const Rectangle r = disc->getRect(disc.get());
    EXPECT_NEAR(centreX(r), 0, 0.01);
    EXPECT_NEAR(centreY(r), 0, 0.01);
    EXPECT_NEAR(r.width, r.height, 0.01);

    const int size = 40;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, size / 2.0, size / 2.0);
    cairo_scale(cr, 24 / r.width, 24 / r.height);
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    disc->render(rc, display::Matrix(), 1);
    cairo_surface_flush(s);
    auto pixel = [&](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                 y * cairo_image_surface_get_stride(s));
        return row[x];
    };
    const std::uint32_t centre = pixel(size / 2, size / 2);
    EXPECT_EQ(centre >> 24, 255u);
    EXPECT_LT(centre & 0xFF, 144u);
    EXPECT_EQ(pixel(size / 2 + 6, size / 2 - 6) >> 24, 255u);
    EXPECT_EQ(pixel(2, 2) >> 24, 0u);
    EXPECT_EQ(pixel(size / 2 + 14, size / 2) >> 24, 0u);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// The portal capture steps the clips inside child 0 for 100 frames: they make the animation, and
// each loops in a divisor of 100 frames so that the captured loop has no seam. The ring goes round
// the mouth's sensor, a circle of radius 39 centred at (0, 2).
TEST(EffectArt, PortalRingsLoopInHundredFramesAroundTheSensor) {
    for (const char* name : {"TeleportSprite1", "TeleportSprite2"}) {
        auto portal = clip(name);
        auto inner = childAt(*portal, 0);
        ASSERT_TRUE(inner) << name;
        int animations = 0;
        forEachNestedClip(*inner, [&](MovieClip& c) {
            if (c.totalFrames() < 2) return;
            ++animations;
            EXPECT_EQ(100 % c.totalFrames(), 0)
                << name << " nests a loop of " << c.totalFrames() << " frames";
        });
        EXPECT_GE(animations, 1) << name;
        const Rectangle r = portal->getRect(portal.get());
        EXPECT_NEAR(centreX(r), 0, 2) << name;
        EXPECT_NEAR(centreY(r), 2, 2) << name;
        EXPECT_GE(r.width / 2, 39) << name;
        EXPECT_LE(r.width / 2, 60) << name;
    }
}

} // namespace
} // namespace art
