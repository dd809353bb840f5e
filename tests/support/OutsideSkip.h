#pragma once
#include <gtest/gtest.h>

#include <string_view>

// A test may skip only for a reason outside the project: the machine has no display or no sound card.
// Any other skip fails the test (TestMain.cpp), so a missing symbol or an unfinished part is never
// counted as a pass.
//   if (!haveDisplay) GUZZLE_SKIP_OUTSIDE(guzzletest::NO_DISPLAY) << "the window test needs one";
namespace guzzletest {

inline constexpr std::string_view NO_DISPLAY = "outside the project: no display";
inline constexpr std::string_view NO_SOUND_CARD = "outside the project: no sound card";

// Whether a skip's message begins with one of the reasons above.
inline bool isOutsideReason(std::string_view message) {
    return message.starts_with(NO_DISPLAY) || message.starts_with(NO_SOUND_CARD);
}

} // namespace guzzletest

#define GUZZLE_SKIP_OUTSIDE(reason) GTEST_SKIP() << (reason)
