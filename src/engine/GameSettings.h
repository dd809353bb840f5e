#pragma once

// Settings of the build: the addresses the game opens and the identifiers its services are given.
// Nothing in the program reads anything back from these pages.
struct GameSettings {
    // The sponsor's site; its main page and walkthrough page are built on it (BrandConst).
    static constexpr const char* SPONSOR_SITE = "https://www.zentora.example";
    static constexpr const char* MORE_GAMES_URL = "https://www.zentora.example/games/?src=guzzlewump";
    static constexpr const char* WALKTHROUGH_URL = "https://www.zentora.example/pages/guzzlewump-walkthrough";
    static constexpr const char* CONTACT_MAIL = "mailto:hello@guzzlewump.example";
    // Eight hexadecimal digits, sent once with the usage-tracking ping at start-up.
    static constexpr const char* SITE_ID = "6a7b3c9d";
};
