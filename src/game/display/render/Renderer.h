#pragma once
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/BlendMode.h"

#include <memory>
#include <vector>

namespace display {
class Bitmap;
}

class CustomClip;

// Draws a level's whole scene once per frame pass into one bitmap with alpha, its buffer, which it
// shows as its only child. Top-level clips are registered in numbered layers; a pass clears the
// buffer and draws the layers from 0 upwards, each in the order its clips were added, dropping in
// place every clip that was destroyed or whose owner was. Subclasses add the liquid pass right
// after the layer WATER (renderWater).
class Renderer : public display::Sprite {
  public:
    static constexpr int BACK = 0;
    static constexpr int DECORATION = 1;
    static constexpr int WIND = 2;
    static constexpr int WATER = 2;
    static constexpr int WOOD = 3;
    static constexpr int PORTAL = 4;
    static constexpr int OBJECTS = 5;
    static constexpr int MONSTERS = 6;
    static constexpr int EPLOSION = 7;
    // Layers are made on demand up to this index; a larger one is a programming error.
    static constexpr int MAX_LAYER = 255;

    // The container takes the blend mode. The buffer has the field's size (whole pixels, 1 to
    // raster::Bitmap::MAX_SIDE a side, else std::invalid_argument), transparent black.
    Renderer(const display::Rectangle& field, raster::BlendMode blendMode);
    ~Renderer() override;

    // Appends the clip to the layer, creating empty layers up to it; the clip is drawn over those
    // already there. A null clip or a layer outside 0..MAX_LAYER is refused (std::invalid_argument).
    void addClipAt(std::shared_ptr<CustomClip> clip, int layer);
    // The frame pass. Does nothing once the renderer is destroyed.
    void render(double offX = 0, double offY = 0);
    // Destroys every registered clip; they leave their layers at the next pass.
    void clearAll();
    // clearAll, then frees the buffer.
    virtual void destroy();

    const display::Rectangle& field() const { return field_; }
    // None once destroyed.
    const std::shared_ptr<raster::Bitmap>& buffer() const { return buffer_; }
    const std::shared_ptr<display::Bitmap>& bitmap() const { return bitmap_; }
    const std::vector<std::vector<std::shared_ptr<CustomClip>>>& layers() const { return layers_; }

  protected:
    // The liquid pass, run onto the buffer right after layer WATER; none in the base renderer.
    virtual void renderWater() {}

  private:
    void renderLayer(std::size_t index, double offX, double offY);

    display::Rectangle field_;
    std::shared_ptr<raster::Bitmap> buffer_;
    std::shared_ptr<display::Bitmap> bitmap_;
    std::vector<std::vector<std::shared_ptr<CustomClip>>> layers_;
};
