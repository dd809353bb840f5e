#pragma once
#include <string>

namespace display {

// The system clipboard as text fields see it. The window installs one backed by SDL; headless runs
// and tests use the in-memory one.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& utf8) = 0;
};

class MemoryClipboard : public Clipboard {
  public:
    std::string text() const override { return text_; }
    void setText(const std::string& utf8) override { text_ = utf8; }

  private:
    std::string text_;
};

} // namespace display
