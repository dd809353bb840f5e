/*
 * Takes a list of locale tags from a replaceable source, SDL by default, and maps the first tag to
 * a language code. The source is asked again on each call of code(), so nothing is cached.
 */
#include "platform/system/SystemLanguage.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <cctype>

namespace sys {

SystemLanguage::SystemLanguage() : source_(sdlLocales) {}

SystemLanguage::SystemLanguage(LocaleSource source) : source_(std::move(source)) {}

int SystemLanguage::code() const {
    if (!source_) return ENGLISH;
    auto locales = source_();
    return locales.empty() ? ENGLISH : codeForTag(locales.front());
}

int SystemLanguage::codeForTag(std::string_view tag) {
    std::string language;
    for (char c : tag) {
        // "de_AT.UTF-8" stops at '_' and leaves "de"; "deu" has no separator, matches nothing
        // below and gives English.
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        language += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "es") return SPANISH;
    if (language == "fr") return FRENCH;
    if (language == "de") return GERMAN;
    if (language == "ru") return RUSSIAN;
    return ENGLISH;
}

std::vector<std::string> SystemLanguage::sdlLocales() {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return tags;
    // SDL ends the array with an entry whose language is null; country may be null in a real
    // entry.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string tag = l->language;
        if (l->country) tag += std::string("-") + l->country;
        tags.push_back(std::move(tag));
    }
    SDL_free(locales);
    return tags;
}

} // namespace sys
