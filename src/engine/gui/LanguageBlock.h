#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

// The main menu's language flags. The flag of the system's language is chosen when the block is
// built; a click on another flag changes the interface language of every screen. The choice is
// never stored: each run starts from the system's language.
class LanguageBlock : public GuiObject {
  public:
    static constexpr const char* USA_NAME = "us";
    static constexpr const char* ENG_NAME = "uk";
    static constexpr const char* GER_NAME = "ger";
    static constexpr const char* FR_NAME = "fr";
    static constexpr const char* SP_NAME = "sp";
    static constexpr const char* RUS_NAME = "ru";
    static constexpr std::array<const char*, 6> names{USA_NAME, ENG_NAME, GER_NAME, FR_NAME, SP_NAME, RUS_NAME};

    // The brightening under the pointer, and the glow of the chosen flag.
    static const display::ColorMatrixFilter& overFilter();
    static const display::GlowFilter& selectFilter();

    // `clip` holds the six flags by the names above and a clip `back`. Sets the start language and
    // relocalizes (onLanguageChange).
    explicit LanguageBlock(std::shared_ptr<display::MovieClip> clip);
    ~LanguageBlock() override;

    // The language of the chosen flag becomes the current one; the menu manager relocalizes.
    void onLanguageChange();
    // The language code of the chosen flag: us and uk English, ger German, fr French, sp Spanish,
    // ru Russian; any other name English.
    int getLanguageNumber() const;
    void destroy() override;

    // The flag of a system language code (1 to 5): English shows the US flag, never the UK one.
    static const char* flagForLanguage(int code);

    std::shared_ptr<display::MovieClip> selectSprite;

  private:
    struct Flag {
        std::shared_ptr<display::MovieClip> clip;
        display::ListenerId over = 0, out = 0, click = 0;
    };
    void onOver(display::MovieClip& flag);
    void onOut(display::MovieClip& flag);
    void onClick(const std::shared_ptr<display::MovieClip>& flag);
    void unlisten();

    std::vector<Flag> flags_;
};
