/*
 * Covers which blocked pages earn a notice, how notices are spaced out and silenced, and how one
 * is posted. BlockNotice changes as it is asked: it keeps the day, the number shown, the number
 * untold and the last time shown, so the order of calls within a test matters. AgentQuiet hands
 * the facts behind the quiet rule from one thread to another. Posting goes through a notice center
 * on a manual executor, so results appear once it has run.
 */
#include "agent/services/rest/block_notice.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "agent/services/rest/agent_quiet.hpp"
#include "agent/services/rest/block_notice_post.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/json/json.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using platform::Date;

TEST(BlockNotice, OnlyNoticedReasonsFromBrowsersCount) {
  BlockNotice gate;
  EXPECT_FALSE(gate.shouldPresent("adultList", false, Date(0), "2026-03-07", false));
  EXPECT_FALSE(gate.shouldPresent("shortVideo", true, Date(0), "2026-03-07", false));
  EXPECT_FALSE(gate.shouldPresent("siteSchedule", true, Date(0), "2026-03-07", false));
  // Refused for their source or reason, these calls leave no trace: neither the day nor the untold
  // count moves.
  EXPECT_EQ(gate, BlockNotice{});
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(0), "2026-03-07", false));
}

TEST(BlockNotice, GapDailyCapAndQuiet) {
  BlockNotice gate;
  const auto ask = [&](double t, const char* day = "2026-03-07", bool quiet = false) {
    return gate.shouldPresent("yourSite", true, Date(t), day, quiet);
  };
  EXPECT_TRUE(ask(0));
  // Notices stay at least 600 seconds apart. The refused one is counted as untold, and the next
  // one shown sets that count back to 0.
  EXPECT_FALSE(ask(599));
  EXPECT_EQ(gate.untold, 1);
  EXPECT_TRUE(ask(600));
  EXPECT_EQ(gate.untold, 0);
  // Four more, at 1200 to 3000 seconds, bring the day to six, which is the cap. At 40000 the gap
  // is long over, so only the cap refuses.
  for (int i = 2; i <= 5; ++i) EXPECT_TRUE(ask(600.0 * i));
  EXPECT_EQ(gate.shownToday, 6);
  EXPECT_FALSE(ask(40000));
  // Quiet still moves the day on; the next day's first block shows.
  EXPECT_FALSE(ask(50000, "2026-03-08", true));
  EXPECT_EQ(gate.day, "2026-03-08");
  EXPECT_EQ(gate.shownToday, 0);
  // One second after the quiet refusal a notice shows, so a refusal does not start the gap.
  EXPECT_TRUE(ask(50001, "2026-03-08"));
}

TEST(BlockNotice, AClockSetBackHoldsNoticesOnlyUntilTheLastOnePasses) {
  BlockNotice gate;
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(10'000), "d", false));
  // The clock goes back an hour: nothing shows until it reaches the last notice again.
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(6'400), "d", false));
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(9'999), "d", false));
  // Back at the last notice's time the hold ends at once, without another 600 seconds. This notice
  // starts a new gap, so 10'100 is refused.
  EXPECT_TRUE(gate.shouldPresent("adultList", true, Date(10'000), "d", false));
  EXPECT_FALSE(gate.shouldPresent("adultList", true, Date(10'100), "d", false));
}

TEST(BlockNotice, QuietRule) {
  const Date now(100);
  EXPECT_TRUE(BlockNotice::isQuiet(Date(101), false, false, now));
  // SOS is over at its end instant itself.
  EXPECT_FALSE(BlockNotice::isQuiet(Date(100), false, false, now));
  EXPECT_TRUE(BlockNotice::isQuiet(std::nullopt, true, false, now));
  EXPECT_TRUE(BlockNotice::isQuiet(std::nullopt, false, true, now));
}

TEST(BlockNotice, JsonForm) {
  BlockNotice gate;
  gate.day = "2026-03-07";
  EXPECT_EQ(platform::json::dump(platform::json::toJson(gate)),
            R"({"day":"2026-03-07","shownToday":0,"untold":0})");
  // Without a last notice the key is left out above; here a fraction of a second must survive the
  // round trip.
  gate.lastShown = Date(1.5);
  EXPECT_EQ(platform::json::decode<BlockNotice>(platform::json::encode(gate)), gate);
}

TEST(AgentQuiet, ReadersSeeOneUpdateWhole) {
  AgentQuiet quiet;
  EXPECT_FALSE(quiet.isQuiet(Date(0)));
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i)
      quiet.update(
          {.sosUntil = std::nullopt, .marvaneInFront = i % 2 == 0, .blockShowing = i % 2 == 0});
  });
  for (int i = 0; i < 2000; ++i) {
    const auto facts = quiet.facts();
    // The writer flips both flags together, so unequal flags would mean a reader saw half an
    // update.
    EXPECT_EQ(facts.marvaneInFront, facts.blockShowing);
  }
  // Joined before the last update, which the writer could otherwise overwrite.
  writer.join();
  quiet.update({.sosUntil = Date(60), .marvaneInFront = false, .blockShowing = false});
  EXPECT_TRUE(quiet.isQuiet(Date(0)));
  EXPECT_FALSE(quiet.isQuiet(Date(120)));
}

TEST(PostBlockNotice, OnlyWhenAllowedAndEachUnderAFreshIdentifier) {
  platform::ManualClock clock;
  platform::ManualExecutor executor(clock);
  platform::notices::FakeNoticeCenter center(executor);
  center.start({});
  int made = 0;
  const auto content = [] {
    return platform::notices::NoticeContent{.title = "Blocked", .body = "b"};
  };
  const auto uuid = [&] { return "uuid-" + std::to_string(++made); };
  center.setAuthorization(platform::notices::Authorization::notAuthorized);
  postBlockNotice(center, content, uuid);
  executor.runUntilIdle();
  // The refused post asked for no identifier either: the first one allowed below still gets
  // uuid-1.
  EXPECT_TRUE(center.added().empty());
  center.setAuthorization(platform::notices::Authorization::authorized);
  postBlockNotice(center, content, uuid);
  // Same content, new identifier: the second notice stands beside the first and does not replace
  // it.
  postBlockNotice(center, content, uuid);
  executor.runUntilIdle();
  ASSERT_EQ(center.added().size(), 2u);
  EXPECT_EQ(center.added()[0].identifier, "in.corvella.marvane.block.uuid-1");
  EXPECT_EQ(center.added()[1].identifier, "in.corvella.marvane.block.uuid-2");
}

}  // namespace
}  // namespace MarvaneRest
