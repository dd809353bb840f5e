#pragma once
#include "engine/gui/brand/BrandButton.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"

#include <memory>

namespace display {
class Event;
}

// A sponsor picture of a screen: brightens under the pointer and opens its page on a click.
class BrandSprite : public BrandButton {
  public:
    BrandSprite(int index, std::shared_ptr<display::MovieClip> clip);
    ~BrandSprite() override;

    void destroy() override;

    // The hover brightening.
    static const display::ColorMatrixFilter& activeFilter();

  private:
    void unlisten();

    display::ListenerId click_ = 0, over_ = 0, out_ = 0;
};
