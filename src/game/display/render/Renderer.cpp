/*
 * Composes the picture in one buffer, which a child bitmap shares and shows. A render clears the
 * buffer, draws the layers from index 0 upwards, so later ones land on top, and runs the water
 * pass right after the WATER layer. Within a layer, clips are drawn in the order they were added,
 * and dead ones are destroyed and removed on the way.
 */
#include "game/display/render/Renderer.h"

#include "game/display/render/ClipOwner.h"
#include "game/display/render/CustomClip.h"
#include "platform/display/Bitmap.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

int side(double v, const char* what) {
    // Tested before the conversion, so int(v) cannot overflow; it cuts the fraction, and 525.9
    // gives 525.
    if (!std::isfinite(v) || v < 1 || v > raster::Bitmap::MAX_SIDE)
        throw std::invalid_argument(std::string("Renderer: the field's ") + what + " must be 1 to " +
                                    std::to_string(raster::Bitmap::MAX_SIDE) + " pixels");
    return int(v);
}

} // namespace

Renderer::Renderer(const display::Rectangle& field, raster::BlendMode blendMode)
    : field_(field), buffer_(std::make_shared<raster::Bitmap>(side(field.width, "width"),
                                                              side(field.height, "height"), true, 0u)),
      bitmap_(std::make_shared<display::Bitmap>(buffer_, true)) {
    setBlendMode(blendMode);
    addChild(bitmap_);
}

Renderer::~Renderer() = default;

void Renderer::addClipAt(std::shared_ptr<CustomClip> clip, int layer) {
    if (!clip) throw std::invalid_argument("Renderer::addClipAt: the clip is null");
    if (layer < 0 || layer > MAX_LAYER)
        throw std::invalid_argument("Renderer::addClipAt: layer " + std::to_string(layer) + " outside 0.." +
                                    std::to_string(MAX_LAYER));
    // Layers are made on demand: adding to layer 4 when there are none creates 0 to 4.
    if (std::size_t(layer) >= layers_.size()) layers_.resize(std::size_t(layer) + 1);
    layers_[std::size_t(layer)].push_back(std::move(clip));
}

void Renderer::renderLayer(std::size_t index, double offX, double offY) {
    // Compacts the layer in place; indexing (not references) stays valid if a clip registers another.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < layers_[index].size(); ++i) {
        // Refers to the clip and not to its slot, so it stays valid if the layer's storage moves
        // during render.
        CustomClip& clip = *layers_[index][i];
        if (clip.isDead()) {
            clip.destroy();
            continue;
        }
        clip.render(*buffer_, offX, offY);
        if (kept != i) layers_[index][kept] = std::move(layers_[index][i]);
        ++kept;
    }
    layers_[index].resize(kept);
}

void Renderer::render(double offX, double offY) {
    if (!buffer_) return;
    buffer_->fillRect(buffer_->rect(), 0u);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        renderLayer(i, offX, offY);
        if (i == std::size_t(WATER)) renderWater();
    }
}

void Renderer::clearAll() {
    for (auto& layer : layers_)
        for (auto& clip : layer)
            clip->destroy();
}

void Renderer::destroy() {
    clearAll();
    // The bitmap shares the buffer, so both must let go of it before its pixels can be freed.
    buffer_.reset();
    if (bitmap_) bitmap_->setBitmapData(nullptr);
}
