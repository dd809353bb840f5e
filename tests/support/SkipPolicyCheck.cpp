#include "support/OutsideSkip.h"

#include <gtest/gtest.h>

// Run by CTest with a filter each (CMakeLists.txt): the first must fail, the second pass as skipped.
TEST(SkipPolicyCheck, ASkipWithoutAnOutsideReasonFails) {
    GTEST_SKIP() << "the art library does not hold this symbol yet";
}

TEST(SkipPolicyCheck, ASkipForAMissingDisplayStaysASkip) {
    GUZZLE_SKIP_OUTSIDE(guzzletest::NO_DISPLAY) << " (checking the skip policy)";
}
