#pragma once
#include <array>
#include <string>

namespace sys {
class Links;
}

// The sponsor's two pages, opened in the user's browser by index.
class BrandConst {
  public:
    BrandConst() = delete;

    static constexpr int OPEN_MAIN_PAGE = 0;
    static constexpr int OPEN_WALKTHROUGH = 1;

    // The addresses of the two pages: the sponsor's site (a setting) with each page's path and query.
    static const std::array<std::string, 2>& links();
    // Opens the page of that index through the program's link service (set at start-up); an index
    // outside the table opens nothing.
    static void openPage(int index);

    static const sys::Links* linkService;
};
