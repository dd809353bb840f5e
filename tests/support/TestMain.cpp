#include "support/OutsideSkip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Turns a skip into a failure unless it names a reason outside the project. The failure is raised at
// the test's end (a listener may not raise one while a result is being reported), before the
// printer and CTest see the result.
class SkipPolicy : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { refused_.clear(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.skipped() && !guzzletest::isOutsideReason(result.message()))
            refused_ = result.message()[0] ? result.message() : "(no reason given)";
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (refused_.empty()) return;
        ADD_FAILURE() << "a test may skip only for a reason outside the project, no display or no sound "
                         "card (GUZZLE_SKIP_OUTSIDE); this one skipped with: "
                      << refused_;
        refused_.clear();
    }

  private:
    std::string refused_;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipPolicy);
    return RUN_ALL_TESTS();
}
