#include "game/display/render/SpriteDraw.h"

#include "engine/GameConst.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DrawToBitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/raster/Draw.h"

#include <algorithm>
#include <cmath>

namespace {

// A frame turned or scaled so little that none of its pixels would move by more than this is drawn
// unturned: a body come to rest keeps a leftover angle of a few thousandths of a degree, and is
// then copied pixel for pixel instead of resampled.
constexpr double UPRIGHT_TOLERANCE_PX = 0.25;

bool nearlyUpright(const raster::Matrix& m, const raster::Bitmap& frame) {
    const double reach = frame.width() + frame.height(); // how far a corner lies from another
    const double off = std::max({std::abs(m.a - 1), std::abs(m.b), std::abs(m.c), std::abs(m.d - 1)});
    return off * reach < UPRIGHT_TOLERANCE_PX;
}

// Nothing that needs the drawing composited as a whole, and not itself the mask of another object.
bool plainEffects(const display::DisplayObject& o) {
    return !o.drawsAsGroup() && !o.maskedObject();
}

void drawPlain(raster::Bitmap& buffer, const display::DisplayObject& o, const raster::Matrix& parent,
               const raster::ColorTransform& parentTransform, double parentAlpha, bool smoothing) {
    if (!o.visible()) return;
    const double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    raster::Matrix world = parent * o.transformMatrix();
    const raster::ColorTransform transform = parentTransform.concat(o.colorTransform());
    if (const auto* b = dynamic_cast<const display::Bitmap*>(&o)) {
        const auto& data = b->bitmapData();
        if (!data || data->isEmpty()) return;
        // An unturned, unscaled frame snaps to the nearest whole pixel, so it is shown pixel for
        // pixel (and copied instead of resampled); so does one turned by a leftover angle.
        if (nearlyUpright(world, *data)) {
            world.a = world.d = 1;
            world.b = world.c = 0;
            world.tx = std::floor(world.tx + 0.5);
            world.ty = std::floor(world.ty + 0.5);
        }
        raster::DrawOptions options;
        options.colorTransform = transform;
        options.colorTransform.alphaMultiplier *= alpha;
        options.colorTransform.alphaOffset *= alpha;
        options.smoothing = smoothing || b->smoothing();
        raster::draw(buffer, *data, world, options);
        return;
    }
    const auto& container = static_cast<const display::DisplayObjectContainer&>(o);
    for (int i = 0; i < container.numChildren(); ++i)
        drawPlain(buffer, *container.children()[std::size_t(i)], world, transform, alpha, smoothing);
}

} // namespace

bool SpriteDraw::isPlain(const display::DisplayObject& o) {
    if (!o.visible()) return true;
    if (!plainEffects(o)) return false;
    if (dynamic_cast<const display::Bitmap*>(&o)) return true;
    const auto* sprite = dynamic_cast<const display::Sprite*>(&o);
    if (!sprite || !sprite->graphics().isEmpty()) return false;
    for (const auto& child : sprite->children())
        if (!isPlain(*child)) return false;
    return true;
}

void SpriteDraw::draw(raster::Bitmap& buffer, display::DisplayObject& object, double x, double y,
                      raster::BlendMode blendMode, bool smoothing) {
    if (blendMode == raster::BlendMode::Normal && isPlain(object)) {
        drawPlain(buffer, object, raster::Matrix::translation(x, y), {}, 1, smoothing);
        return;
    }
    auto self = object.shared();
    if (!self) return; // only objects held by shared_ptr can enter the scratch clip
    display::DisplayObjectContainer* home = object.parent();
    const int index = home ? home->getChildIndex(&object) : -1;
    display::MovieClip& scratch = GameConst::getEmptyClip();
    scratch.addChild(self);
    raster::DrawOptions options;
    options.blendMode = blendMode;
    options.smoothing = smoothing;
    display::drawToBitmap(buffer, scratch, display::Matrix::translation(x, y), options);
    scratch.removeChild(&object);
    // The object goes back where its owner keeps it, if anywhere.
    if (home) home->addChildAt(self, std::min(index, home->numChildren()));
}
