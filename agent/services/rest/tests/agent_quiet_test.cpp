#include "agent/services/rest/agent_quiet.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "agent/services/rest/block_notice_post.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneRest {
namespace {

using platform::Date;

TEST(AgentQuiet, QuietWhileSosRunsMarvaneIsInFrontOrTheBlockWindowShows) {
  const Date now(100);
  EXPECT_TRUE(AgentQuiet::isQuiet({.sosUntil = Date(101)}, now));
  EXPECT_FALSE(AgentQuiet::isQuiet({.sosUntil = Date(100)}, now));
  EXPECT_TRUE(AgentQuiet::isQuiet({.marvaneInFront = true}, now));
  EXPECT_TRUE(AgentQuiet::isQuiet({.blockShowing = true}, now));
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
    EXPECT_EQ(facts.marvaneInFront, facts.blockShowing);
  }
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
  EXPECT_TRUE(center.added().empty());
  center.setAuthorization(platform::notices::Authorization::authorized);
  postBlockNotice(center, content, uuid);
  postBlockNotice(center, content, uuid);
  executor.runUntilIdle();
  ASSERT_EQ(center.added().size(), 2u);
  EXPECT_EQ(center.added()[0].identifier, "in.corvella.marvane.block.uuid-1");
  EXPECT_EQ(center.added()[1].identifier, "in.corvella.marvane.block.uuid-2");
}

}  // namespace
}  // namespace MarvaneRest
