// The six monsters as a player sees them: six different silhouettes, and nothing of a monster that
// collides with something else: its ornaments with the feeding bar above it, its markings with its
// outline, its sleep Zs with its head, the drops it gulps with its eyes.
#include "art/Library.h"
#include "art/Palette.h"
#include "art/characters/Pen.h"
#include "art/characters/monster/MonsterDraw.h"
#include "art/characters/monster/MonsterLook.h"
#include "art/characters/monster/MonsterStates.h"
#include "art/objects/ArtProbe.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace art {
namespace {

using display::Rectangle;

constexpr int SIZE = 200; // pictures are drawn with the registration point in the middle

struct Picture {
    std::vector<std::uint32_t> pixels; // premultiplied ARGB, row by row
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * SIZE + x]; }
    int alpha(int x, int y) const { return int(at(x, y) >> 24); }
};

Picture picture(display::DisplayObject& o) {
    return {artprobe::snapshot(o, -SIZE / 2.0, -SIZE / 2.0, SIZE, SIZE)};
}

// A monster drawn straight from its look and a pose, without the symbol's layers.
Picture posed(const monster::Look& look, const monster::Pose& pose) {
    auto shape = std::make_shared<display::Shape>();
    paint::Pen pen(shape->graphics());
    monster::drawMonster(pen, look, pose);
    return picture(*shape);
}

std::string sprite(int look) {
    return "MonsterSprite" + std::to_string(look + 1);
}

std::shared_ptr<display::MovieClip> stateOf(const std::shared_ptr<display::MovieClip>& monster, int state) {
    monster->gotoAndStop(state);
    return std::dynamic_pointer_cast<display::MovieClip>(monster->getChildAt(0));
}

bool inside(const std::vector<paint::Pt>& poly, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const auto& a = poly[i];
        const auto& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Six different figures, not one shape in six colours: at rest, any two silhouettes (body, ornaments
// and feet) differ in a good share of their area (intersection over union below 0.88).
TEST(MonsterLooks, SixDifferentSilhouettes) {
    std::vector<std::vector<bool>> masks;
    for (int look = 0; look < monster::LOOK_COUNT; ++look) {
        auto m0 = Library::instance().createClip(sprite(look));
        auto rest = stateOf(m0, 1);
        rest->gotoAndStop(1);
        const Picture p = picture(*rest);
        std::vector<bool> m;
        for (std::uint32_t px : p.pixels)
            m.push_back((px >> 24) >= 128);
        masks.push_back(m);
    }
    for (int a = 0; a < monster::LOOK_COUNT; ++a)
        for (int b = a + 1; b < monster::LOOK_COUNT; ++b) {
            int both = 0, either = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            EXPECT_LT(double(both) / either, 0.88) << sprite(a) << " and " << sprite(b);
        }
}

// The feeding bar hangs 65 px above the monster's middle while the monster is hungry. In every state
// of a hungry monster (waiting, waving, gulping and swallowing, flying and landing hungry) no frame
// reaches into it.
TEST(MonsterLooks, NothingReachesIntoTheFeedingBar) {
    auto bar = Library::instance().createClip("MonsterBarSpriteX");
    bar->gotoAndStop(100);
    Rectangle box = bar->getBounds(bar.get());
    box.y -= 65;
    const int x0 = int(std::floor(box.left())) + SIZE / 2, x1 = int(std::ceil(box.right())) + SIZE / 2;
    const int y0 = int(std::floor(box.top())) + SIZE / 2, y1 = int(std::ceil(box.bottom())) + SIZE / 2;
    for (int look = 0; look < monster::LOOK_COUNT; ++look) {
        auto m = Library::instance().createClip(sprite(look));
        for (int state : {2, 3, 4, 7, 8, 10}) {
            auto clip = stateOf(m, state);
            for (int f = 1; f <= clip->totalFrames(); ++f) {
                clip->gotoAndStop(f);
                const Picture p = picture(*clip);
                int most = 0, mx = 0, my = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (p.alpha(x, y) > most) {
                            most = p.alpha(x, y);
                            mx = x - 100;
                            my = y - 100;
                        }
                EXPECT_LE(most, 8) << sprite(look) << " state " << state << " frame " << f << " at " << mx
                                   << "," << my;
            }
        }
    }
}

// Spots, stripes and freckles lie on the body's fill: past its edge only the dark outline shows.
TEST(MonsterLooks, MarkingsStayInsideTheOutline) {
    for (int look = 0; look < monster::LOOK_COUNT; ++look) {
        auto body = Library::instance().create(sprite(look) + ".body");
        const Picture p = picture(*body);
        const auto edge = paint::offsetOutline(monster::bodyShape(monster::look(look)), 0.8);
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const std::uint32_t px = p.at(x, y);
                const double a = (px >> 24) / 255.0;
                if (a < 0.1 || inside(edge, x + 0.5 - SIZE / 2.0, y + 0.5 - SIZE / 2.0)) continue;
                for (int shift : {0, 8, 16}) {
                    const double c = ((px >> shift) & 0xFF) / a, o = (palette::OUTLINE >> shift) & 0xFF;
                    ASSERT_NEAR(c, o, 40) << sprite(look) << " at " << x - SIZE / 2 << "," << y - SIZE / 2;
                }
            }
    }
}

// The Zs of sleep float beside the head: drawn with and without them, the pixels they add never
// touch the rest of the monster (its head, ornaments and body, a pixel around them included).
TEST(MonsterLooks, SleepZsFloatClearOfTheHead) {
    for (int look = 0; look < monster::LOOK_COUNT; ++look) {
        for (int state : {11, 12}) {
            const monster::StateAnimation& anim = monster::states()[std::size_t(state - 1)];
            for (int f = 1; f <= anim.frames; ++f) {
                monster::Pose pose = anim.pose(f);
                if (pose.sleepZ < 0) continue;
                const Picture with = posed(monster::look(look), pose);
                pose.sleepZ = -1;
                const Picture without = posed(monster::look(look), pose);
                for (int y = 1; y < SIZE - 1; ++y)
                    for (int x = 1; x < SIZE - 1; ++x) {
                        if (std::abs(with.alpha(x, y) - without.alpha(x, y)) < 24 &&
                            with.at(x, y) == without.at(x, y))
                            continue;
                        int near = 0;
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                near = std::max(near, without.alpha(x + dx, y + dy));
                        ASSERT_LE(near, 8) << sprite(look) << " state " << state << " frame " << f << " at "
                                           << x - SIZE / 2 << "," << y - SIZE / 2;
                    }
            }
        }
    }
}

// The drops a monster gulps fly in round its eyes, never across them (w6 waits on the lower lip).
TEST(MonsterLooks, GulpedDropsKeepOffTheEyes) {
    for (int look = 0; look < monster::LOOK_COUNT; ++look) {
        const monster::Look& l = monster::look(look);
        std::vector<Rectangle> eyes;
        for (int i = 0; i < l.eyes; ++i) {
            const double cx = l.eyes == 1 ? 0 : (i ? 1 : -1) * l.eyeGap;
            const double rx = l.eyeRadius * 0.9 + 1, ry = l.eyeRadius * 1.05 + 1;
            eyes.push_back({cx - rx, l.eyeY - ry, 2 * rx, 2 * ry});
        }
        auto m = Library::instance().createClip(sprite(look));
        auto clip = stateOf(m, monster::GULP_STATE);
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            for (int n = 1; n < monster::DROP_COUNT; ++n) {
                const std::string name{'w', char('0' + n)};
                auto drop = clip->getChildByName(name);
                ASSERT_TRUE(drop);
                for (const Rectangle& eye : eyes)
                    EXPECT_FALSE(drop->getBounds(clip.get()).intersects(eye))
                        << sprite(look) << " frame " << f << " w" << n;
            }
        }
    }
}

} // namespace
} // namespace art
