/*
 * Feeds lists of locale names to SystemLanguage through a function and checks the language code
 * that comes out. Region, encoding and letter case don't matter, and unknown or missing names give
 * English.
 */
#include "platform/system/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using L = sys::SystemLanguage;

TEST(SystemLanguageTest, MapsTheFirstPreferredLanguageToTheGameCodes) {
    struct Case {
        std::vector<std::string> locales;
        int code;
    };
    // Only the first entry counts: "pt" before "de" gives English although German is known. "deu"
    // is not shortened to "de".
    const Case cases[] = {
        {{"en"}, L::ENGLISH},       {{"en-GB"}, L::ENGLISH},      {{"es"}, L::SPANISH},
        {{"es-MX"}, L::SPANISH},    {{"fr_CA.UTF-8"}, L::FRENCH}, {{"DE-at"}, L::GERMAN},
        {{"ru"}, L::RUSSIAN},       {{"pt-BR"}, L::ENGLISH},      {{"deu"}, L::ENGLISH},
        {{}, L::ENGLISH},           {{""}, L::ENGLISH},           {{"pt", "de"}, L::ENGLISH},
        {{"ru", "en"}, L::RUSSIAN},
    };
    for (const auto& c : cases) {
        L language([&] { return c.locales; });
        EXPECT_EQ(language.code(), c.code) << (c.locales.empty() ? "(none)" : c.locales.front());
    }
}

} // namespace
