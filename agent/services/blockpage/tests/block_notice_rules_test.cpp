// The notice gate's rules beside the gate's walk through a day: which blocks count from whom,
// the gap and the daily cap, a clock set back, and the gate's JSON form.

#include <gtest/gtest.h>

#include "agent/services/blockpage/block_notice.hpp"
#include "platform/json/json.hpp"

namespace MarvaneBlockPage {
namespace {

using platform::Date;

TEST(BlockNotice, OnlyNoticedReasonsFromBrowsersCount) {
  BlockNotice gate;
  EXPECT_FALSE(gate.shouldPresent("adultList", false, Date(0), "2026-03-07", false));
  EXPECT_FALSE(gate.shouldPresent("shortVideo", true, Date(0), "2026-03-07", false));
  EXPECT_FALSE(gate.shouldPresent("siteSchedule", true, Date(0), "2026-03-07", false));
  EXPECT_EQ(gate, BlockNotice{});
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(0), "2026-03-07", false));
}

TEST(BlockNotice, GapDailyCapAndQuiet) {
  BlockNotice gate;
  const auto ask = [&](double t, const char* day = "2026-03-07", bool quiet = false) {
    return gate.shouldPresent("yourSite", true, Date(t), day, quiet);
  };
  EXPECT_TRUE(ask(0));
  EXPECT_FALSE(ask(599));
  EXPECT_EQ(gate.untold, 1);
  EXPECT_TRUE(ask(600));
  EXPECT_EQ(gate.untold, 0);
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(ask(600.0 * i));
  EXPECT_EQ(gate.shownToday, 6);
  EXPECT_FALSE(ask(40000));
  // Quiet still moves the day on; the next day's first block shows.
  EXPECT_FALSE(ask(50000, "2026-03-08", true));
  EXPECT_EQ(gate.day, "2026-03-08");
  EXPECT_EQ(gate.shownToday, 0);
  EXPECT_TRUE(ask(50001, "2026-03-08"));
}

TEST(BlockNotice, AClockSetBackHoldsNoticesOnlyUntilTheLastOnePasses) {
  BlockNotice gate;
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(10'000), "d", false));
  // The clock goes back an hour: nothing shows until it reaches the last notice again.
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(6'400), "d", false));
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(9'999), "d", false));
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(10'000), "d", false));
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(10'100), "d", false));
}

TEST(BlockNotice, JsonForm) {
  BlockNotice gate;
  gate.day = "2026-03-07";
  EXPECT_EQ(platform::json::dump(platform::json::toJson(gate)),
            R"({"day":"2026-03-07","shownToday":0,"untold":0})");
  gate.lastShown = Date(1.5);
  EXPECT_EQ(platform::json::decode<BlockNotice>(platform::json::encode(gate)), gate);
}

}  // namespace
}  // namespace MarvaneBlockPage
