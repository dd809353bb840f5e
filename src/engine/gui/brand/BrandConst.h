#pragma once
#include <array>
#include <string>

// The sponsor's two pages, opened in the user's browser by index.
class BrandConst {
  public:
    BrandConst() = delete;

    static constexpr int OPEN_MAIN_PAGE = 0;
    static constexpr int OPEN_WALKTHROUGH = 1;

    // The addresses of the two pages: the sponsor's site (a setting) with each page's path and query.
    static const std::array<std::string, 2>& links();
    // Opens the page of that index through the run's link service; an index outside the table, or a
    // run without links, opens nothing.
    static void openPage(int index);
};
