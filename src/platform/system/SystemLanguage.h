#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sys {

// The user's system language as one of the game's five language codes. The first of the system's
// preferred locales decides; its language part ("de" of "de_AT" or "de-AT", any case) picks the code,
// and any other language, or none at all, gives English.
class SystemLanguage {
  public:
    static constexpr int ENGLISH = 1;
    static constexpr int SPANISH = 2;
    static constexpr int FRENCH = 3;
    static constexpr int GERMAN = 4;
    static constexpr int RUSSIAN = 5;

    // The preferred locales, most preferred first, as language tags.
    using LocaleSource = std::function<std::vector<std::string>()>;

    // Asks SDL_GetPreferredLocales.
    SystemLanguage();
    explicit SystemLanguage(LocaleSource source);

    int code() const;

    static int codeForTag(std::string_view tag);
    static std::vector<std::string> sdlLocales();

  private:
    LocaleSource source_;
};

} // namespace sys
