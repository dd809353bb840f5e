#pragma once
#include "engine/RunContext.h"
#include "engine/gui/GuiObject.h"

#include <memory>

// A caption drawn once per interface language: frames 1 to 5 of its clip hold English, Spanish,
// French, German and Russian, and the clip shows the frame of the current language.
class LocalizedClip : public GuiObject {
  public:
    static constexpr int ENGLISH = 1;
    static constexpr int SPANISH = 2;
    static constexpr int FRENCH = 3;
    static constexpr int GERMAN = 4;
    static constexpr int RUSSIAN = 5;
    // The interface language of the run (a view of the run's context).
    static constinit inline int& currentLanguage = RunContext::current().language;

    // Takes pointer input away from the clip, stops it and shows the current language.
    explicit LocalizedClip(std::shared_ptr<display::MovieClip> clip);

    void updateLocalization();
};
