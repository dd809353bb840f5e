#include "game/display/render/WaterRenderer.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "game/display/render/WaterDropSource.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/LiquidFireTask.h"
#include "platform/display/DisplayObject.h"
#include "platform/raster/BlurFilter.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/Vectorize.h"
#include "utils/BDUtils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char DISC_SYMBOL[] = "CircleSprite";
// The stamped area grows by this much before it is blurred and cut.
constexpr int AREA_GROWTH = 3;
// Positions beyond this are not drawn: nothing there can reach the screen, and they would not fit
// a pixel coordinate.
constexpr double FAR = 1e6;

const raster::BlurFilter& liquidBlur() {
    static const raster::BlurFilter blur{WaterRenderer::BLUR, WaterRenderer::BLUR,
                                         raster::BlurFilter::MEDIUM};
    return blur;
}

bool placeable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < FAR && std::abs(y) < FAR;
}

// The whole pixel nearest to v, as the clips place their unturned frames.
int nearest(double v) {
    return int(std::floor(v + 0.5));
}

// The three cuts of one row of the result, laid straight over the frame at the liquid's opacity.
// `light` is the blurred blue of the work row that lands on this row with the light cut and the
// body, `rim` that of the row 3 px higher, which lands here with the dark cut (a white row where
// there is none). The later cut wins: body, else rim, else light edge, else nothing.
struct Cut {
    std::uint32_t lightLevel, rimLevel, bodyLevel;
    std::uint32_t lightColour, rimColour, bodyColour;
    std::uint32_t alpha;

    std::uint32_t colour(std::uint32_t light, std::uint32_t rim) const {
        return light < bodyLevel    ? bodyColour
               : rim < rimLevel     ? rimColour
               : light < lightLevel ? lightColour
                                    : 0u;
    }
};

// Onto an opaque row, without branches so that it vectorises: each channel becomes
// (c a + d (255 - a)) / 255, which leaves d as it is where there is no liquid.
RASTER_VECTOR_CLONES void cutSpanOntoOpaque(std::uint32_t* dst, const std::uint8_t* light,
                                            const std::uint8_t* rim, int n, const Cut& cut) {
    using namespace raster::pixel;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t c = cut.colour(light[i], rim[i]), d = dst[i];
        const std::uint32_t a = c ? cut.alpha : 0u, ia = 255 - a;
        dst[i] = 0xFF000000u | div255(red(c) * a + red(d) * ia) << 16 |
                 div255(green(c) * a + green(d) * ia) << 8 | div255(blue(c) * a + blue(d) * ia);
    }
}

// Whether any of n pixels gets liquid.
RASTER_VECTOR_CLONES bool anyLiquid(const std::uint8_t* light, const std::uint8_t* rim, int n,
                                    const Cut& cut) {
    const std::uint8_t lightLevel = std::uint8_t(std::max(cut.lightLevel, cut.bodyLevel)),
                       rimLevel = std::uint8_t(cut.rimLevel);
    std::uint8_t any = 0;
    for (int i = 0; i < n; ++i)
        any |= std::uint8_t((light[i] < lightLevel) | (rim[i] < rimLevel));
    return any != 0;
}

// Most of the cut area is clear of liquid, so a row goes in blocks, and those without liquid are
// skipped.
void cutOntoOpaque(std::uint32_t* dst, const std::uint8_t* light, const std::uint8_t* rim, int n,
                   const Cut& cut) {
    constexpr int BLOCK = 64;
    for (int i = 0; i < n; i += BLOCK) {
        const int m = std::min(BLOCK, n - i);
        if (anyLiquid(light + i, rim + i, m, cut)) cutSpanOntoOpaque(dst + i, light + i, rim + i, m, cut);
    }
}

void cutOnto(std::uint32_t* dst, const std::uint8_t* light, const std::uint8_t* rim, int n, const Cut& cut) {
    for (int i = 0; i < n; ++i)
        if (const std::uint32_t c = cut.colour(light[i], rim[i]))
            dst[i] = raster::pixel::over(c, cut.alpha, dst[i]);
}

RASTER_VECTOR_CLONES bool rowOpaque(const std::uint32_t* p, int n) {
    std::uint32_t all = 0xFF000000u;
    for (int i = 0; i < n; ++i)
        all &= p[i];
    return all == 0xFF000000u;
}

const Cut& liquidCut() {
    using W = WaterRenderer;
    static const Cut cut{W::LIGHT_LEVEL,
                         W::RIM_LEVEL,
                         W::BODY_LEVEL,
                         W::LIGHT_COLOUR,
                         W::RIM_COLOUR,
                         W::BODY_COLOUR,
                         std::uint32_t(std::clamp(W::OPACITY * 255, 0.0, 255.0))};
    return cut;
}

} // namespace

WaterRenderer::WaterRenderer(const display::Rectangle& field, raster::BlendMode blendMode)
    : WaterRenderer(field, blendMode, art::Library::instance()) {}

WaterRenderer::WaterRenderer(const display::Rectangle& field, raster::BlendMode blendMode,
                             const art::Library& library)
    : Renderer(field, blendMode), waterField_{0, 0, int(GameConst::SCREEN_W * RENDER_SCALE),
                                              int(GameConst::SCREEN_H * RENDER_SCALE)},
      workRect_{0, 0, waterField_.width + 2 * BUFFER_ADD, waterField_.height + 2 * BUFFER_ADD},
      waterBuffer_(workRect_.width, workRect_.height, true, 0xFFFFFFFFu),
      whiteRow_(std::size_t(workRect_.width), 0xFF) {
    captureStamps(library);
    for (auto& row : blurredRows_)
        row.assign(std::size_t(workRect_.width), 0xFF);
    // One blur of the whole work bitmap sizes the blur's working rows, so no pass allocates them.
    liquidBlur().blurChannel(waterBuffer_, workRect_, 0, [](int, const std::uint8_t*) {});
}

WaterRenderer::~WaterRenderer() = default;

void WaterRenderer::captureStamps(const art::Library& library) {
    // One disc resized to each size in turn, growing, and captured as its scaled self.
    const auto disc = library.create(DISC_SYMBOL);
    for (int i = 0; i < FRAME_AMOUNT; ++i) {
        const double share = STAMP_MIN_SHARE + (1 - STAMP_MIN_SHARE) * i / (FRAME_AMOUNT - 1);
        const double size = STAMP_SIZE * RENDER_SCALE * share;
        disc->setWidth(size);
        disc->setHeight(size);
        stamps_[std::size_t(i)] = std::move(*BDUtils::getBitmapdataBySprite(disc, nullptr, false, 0, true));
        const raster::Bitmap& stamp = stamps_[std::size_t(i)];
        for (int y = 0; y < stamp.height(); ++y)
            stampsHaveWhite_ =
                stampsHaveWhite_ || std::count(stamp.row(y), stamp.row(y) + stamp.width(), 0xFFFFFFFFu) > 0;
    }
}

int WaterRenderer::stampIndex(int frame) {
    return std::clamp(frame, 0, FRAME_AMOUNT - 1);
}

int WaterRenderer::fireSetIndex(double vx, double vy) {
    double a = 0;
    if (std::abs(vx) > FLAME_TURN_SPEED || std::abs(vy) > FLAME_TURN_SPEED)
        a = std::atan2(vy, vx) * GameConst::RAD_TO_DEG - 90;
    if (!std::isfinite(a)) return 0;
    while (a < 0)
        a += 360;
    while (a > 360)
        a -= 360;
    const int sets = 360 / LiquidFireTask::ANGLE_STEP;
    return std::min(int(a / LiquidFireTask::ANGLE_STEP), sets - 1);
}

int WaterRenderer::fireFrameIndex(double destroyTime) {
    const int last = LiquidFireTask::MIN_FRAMES - 1;
    const double f = last * (BURN_TIME - destroyTime) / BURN_TIME;
    if (!(f > 0)) return 0; // also NaN
    return std::min(int(f), last);
}

void WaterRenderer::drawFlame(const WaterDrop& drop) {
    // A cache built without the fire (start-up goes on when art is missing) shows no flames.
    const auto& sets = GameDataStore::fireParticle;
    if (sets.empty()) return;
    const auto& set = sets[std::min(std::size_t(fireSetIndex(drop.vx, drop.vy)), sets.size() - 1)];
    if (!set || set->isEmpty()) return;
    const int f = std::min(fireFrameIndex(drop.destroyTime), set->totalFrames() - 1);
    const raster::Bitmap& frame = set->getFrame(f);
    const raster::IntPoint shift = set->getShift(f);
    raster::copyPixels(*buffer(), frame, frame.rect(), {nearest(drop.x + shift.x), nearest(drop.y + shift.y)},
                       nullptr, {}, true);
}

void WaterRenderer::stampDrop(const WaterDrop& drop) {
    const raster::Bitmap& s = stamps_[std::size_t(stampIndex(drop.frame))];
    const raster::IntPoint at{nearest(drop.x - s.width() / 2.0 + BUFFER_ADD),
                              nearest(drop.y - s.height() / 2.0 + BUFFER_ADD + STAMP_DROP)};
    // Not blended: the stamp's transparent corners replace what is there.
    raster::copyPixels(waterBuffer_, s, s.rect(), at);
    stamped_ = stamped_.united(raster::IntRect{at.x, at.y, s.width(), s.height()}.intersection(workRect_));
}

void WaterRenderer::renderWater() {
    if (!alive_ || !buffer()) return;
    waterBuffer_.fillRect(stamped_, 0xFFFFFFFFu);
    stamped_ = {};
    int plain = 0;
    if (source_) {
        // From the last slot to the first: an older drop covers the corners of a younger one.
        for (std::size_t slot = source_->waterDropSlots(); slot-- > 0;) {
            WaterDrop drop;
            if (!source_->waterDropAt(slot, drop) || !placeable(drop.x, drop.y)) continue;
            if (drop.isFiring) {
                drawFlame(drop);
            } else if (!drop.isMovingToMouth) {
                stampDrop(drop);
                ++plain;
            }
        }
    }
    if (plain > 0) finishLiquid();
}

void WaterRenderer::finishLiquid() {
    // What is not opaque white lies in stamped_, and fills it when no stamp holds opaque white.
    const raster::IntRect content =
        stampsHaveWhite_ ? raster::getColorBoundsRect(waterBuffer_, stamped_, 0xFFFFFFFFu, 0xFFFFFFFFu, false)
                         : stamped_;
    if (content.isEmpty()) return;
    const raster::IntRect r = content.inflated(AREA_GROWTH, AREA_GROWTH).intersection(workRect_);

    // The blur of r must see the white around r, else the cuts would follow r's straight edges
    // instead of the drops: it reads r grown by its reach. The cuts read only blue, so only blue is
    // blurred, and each blurred row of r is cut as soon as the rows it needs are there.
    const raster::IntPoint reach = liquidBlur().reach();
    const raster::IntRect blurred = r.inflated(reach.x, reach.y).intersection(workRect_);
    const int lightDrop = BUFFER_ADD + STAMP_DROP;
    const auto rowOf = [&](int y) -> const std::uint8_t* {
        return y >= r.y && y < r.bottom() ? blurredRows_[std::size_t(y & 3)].data() : whiteRow_.data();
    };
    liquidBlur().blurChannel(waterBuffer_, blurred, 0, [&](int y, const std::uint8_t* blue) {
        if (y < r.y || y >= r.bottom()) return;
        std::copy_n(blue + (r.x - blurred.x), r.width, blurredRows_[std::size_t(y & 3)].data());
        cutRow(y - lightDrop, r, rowOf(y), rowOf(y - RIM_DROP));
    });
    // The rim lies lower than the rest: its last rows have no light row of their own.
    for (int y = int(r.bottom()); y < r.bottom() + RIM_DROP; ++y)
        cutRow(y - lightDrop, r, rowOf(y), rowOf(y - RIM_DROP));
}

void WaterRenderer::cutRow(int screenY, const raster::IntRect& r, const std::uint8_t* light,
                           const std::uint8_t* rim) {
    raster::Bitmap& frame = *buffer();
    if (screenY < 0 || screenY >= std::min(frame.height(), waterField_.height)) return;
    // Work column x lands on screen column x - BUFFER_ADD.
    const int from = std::max(r.x - BUFFER_ADD, 0);
    const int to = std::min<int>(int(r.right()) - BUFFER_ADD, std::min(frame.width(), waterField_.width));
    if (to <= from) return;
    const int skip = from - (r.x - BUFFER_ADD);
    std::uint32_t* dst = frame.row(screenY) + from;
    if (rowOpaque(dst, to - from))
        cutOntoOpaque(dst, light + skip, rim + skip, to - from, liquidCut());
    else
        cutOnto(dst, light + skip, rim + skip, to - from, liquidCut());
}

void WaterRenderer::destroy() {
    Renderer::destroy();
    if (!alive_) return;
    alive_ = false;
    waterBuffer_ = {};
    for (auto& s : stamps_)
        s = {};
    for (auto& row : blurredRows_)
        row = {};
    whiteRow_ = {};
    source_ = nullptr;
}
