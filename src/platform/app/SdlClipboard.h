#pragma once
#include "platform/display/Clipboard.h"

namespace app {

// The system clipboard through SDL (needs the video subsystem).
class SdlClipboard : public display::Clipboard {
  public:
    std::string text() const override;
    void setText(const std::string& utf8) override;
};

} // namespace app
