// The notice gate: which blocks count, six a day ten minutes apart, quiet, a new day, and a
// notice that could not be shown.

#include "agent/services/blockpage/block_notice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneBlockPage {
namespace {

// Minutes after an arbitrary fixed start; fractions are allowed, for times just short of a limit.
platform::Date minutes(double m) { return platform::Date(1'000'000 + m * 60); }

TEST(BlockNotice, BlocksThatDoNotCountChangeNothing) {
  for (const std::string reason : {"tor", "shortVideo", "siteSchedule", "needsMarvane", ""}) {
    BlockNotice gate;
    EXPECT_FALSE(gate.shouldPresent(reason, true, minutes(0), "d1", false)) << reason;
    // Comparing the whole gate shows that not even the day or the untold count moved.
    EXPECT_EQ(gate, BlockNotice{}) << reason;
  }
  BlockNotice gate;
  EXPECT_FALSE(gate.shouldPresent("adultList", false, minutes(0), "d1", false));
  EXPECT_EQ(gate, BlockNotice{});
}

TEST(BlockNotice, SixADayTenMinutesApartAndAgainAfterMidnight) {
  BlockNotice gate;
  std::vector<bool> shown;
  // The seventh block comes at minute 60, ten minutes after the sixth, so the gap is met and only
  // the daily limit holds it back.
  for (int i = 0; i < 7; ++i)
    shown.push_back(gate.shouldPresent("adultList", true, minutes(10 * i), "d1", false));
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false}));
  EXPECT_EQ(gate.untold, 1);
  // A changed day key is what starts the new day; the time alone does not. The notice then shown
  // also clears the untold block left from d1.
  EXPECT_TRUE(gate.shouldPresent("yourSite", true, minutes(80), "d2", false));
  EXPECT_EQ(gate.shownToday, 1);
  EXPECT_EQ(gate.untold, 0);
}

TEST(BlockNotice, TheGapAndQuiet) {
  BlockNotice gate;
  EXPECT_TRUE(gate.shouldPresent("adultList", true, minutes(0), "d1", false));
  // 599 seconds, one short of the gap.
  EXPECT_FALSE(gate.shouldPresent("adultList", true, minutes(9 + 59.0 / 60), "d1", false));
  // The gap has passed by now, so quiet alone holds this one back, and it still counts as untold.
  EXPECT_FALSE(gate.shouldPresent("adultList", true, minutes(20), "d1", true));
  EXPECT_EQ(gate.untold, 2);
  EXPECT_TRUE(gate.shouldPresent("adultList", true, minutes(21), "d1", false));
}

TEST(BlockNotice, ANoticeNotToldPutsTheGateBackWithOneMoreUntold) {
  BlockNotice gate;
  gate.shouldPresent("adultList", true, minutes(0), "d1", false);
  gate.shouldPresent("adultList", true, minutes(1), "d1", false);  // untold
  // The copy must be taken before the gate is asked, because asking already records the notice as
  // shown.
  const BlockNotice before = gate;
  ASSERT_TRUE(gate.shouldPresent("adultList", true, minutes(11), "d1", false));
  gate.notTold(before, minutes(11));
  EXPECT_EQ(gate.lastShown, minutes(0));
  EXPECT_EQ(gate.shownToday, 1);
  // The one untold in the copy plus the notice that failed.
  EXPECT_EQ(gate.untold, 2);
  // A newer notice was shown since: nothing changes.
  const BlockNotice later = gate;
  // The gate's last notice is at minute 0 and not 99, so this report does not concern it and is
  // ignored.
  gate.notTold(before, minutes(99));
  EXPECT_EQ(gate, later);
}

}  // namespace
}  // namespace MarvaneBlockPage
