#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sys {

// Opens web pages and mail links in the user's browser. Only http:, https: (with a host) and mailto:
// (with an address) are opened; any other scheme, and any address holding a space or a control
// character, is refused and reported on standard error. The address is handed over whole to the
// opener, never to a shell. The addresses themselves are settings held by the game.
class Links {
  public:
    // Opens one address; returns whether it succeeded.
    using Opener = std::function<bool(const std::string& url)>;

    // Opens through SDL_OpenURL.
    Links();
    explicit Links(Opener opener);

    static bool isAllowed(std::string_view url);

    // Returns false when the address is refused or the opener fails.
    bool open(std::string_view url) const;

  private:
    Opener opener_;
};

} // namespace sys
