#include "lib/health/app_keeping.hpp"

#include <gtest/gtest.h>

namespace MacHealth {
namespace {

using Step = AppKeeping::Step;

TEST(AppKeepingTest, DecisionTable) {
  struct Case {
    std::optional<std::int64_t> installed;
    bool trusted;
    std::optional<std::int64_t> kept;
    bool lockHolds;
    Step step;
  };
  const std::optional<std::int64_t> none;
  const Case cases[] = {
      // The bundle is missing.
      {none, false, none, true, Step::cantRestore},
      {none, true, none, true, Step::cantRestore},
      {none, false, 118, true, Step::restore},
      {none, true, 118, true, Step::restore},
      {none, true, 118, false, Step::nothing},
      {none, false, none, false, Step::nothing},
      // An untrusted bundle is never copied, whatever the copy.
      {120, false, none, true, Step::nothing},
      {120, false, 118, false, Step::nothing},
      {120, false, 130, true, Step::nothing},
      // A trusted bundle refreshes a missing or older copy, lock or not.
      {120, true, none, false, Step::refreshCopy},
      {120, true, none, true, Step::refreshCopy},
      {120, true, 118, true, Step::refreshCopy},
      {120, true, 118, false, Step::refreshCopy},
      {120, true, 120, true, Step::nothing},
      {120, true, 121, false, Step::nothing},
      // Build numbers compare as signed integers.
      {1, true, -5, true, Step::refreshCopy},
      {-5, true, 1, true, Step::nothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppKeeping::step(c.installed, c.trusted, c.kept, c.lockHolds), c.step)
        << c.installed.value_or(-999) << " " << c.trusted << " " << c.kept.value_or(-999) << " "
        << c.lockHolds;
  }
}

}  // namespace
}  // namespace MacHealth
