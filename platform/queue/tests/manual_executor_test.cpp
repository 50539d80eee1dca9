#include "platform/queue/testing/manual_executor.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

class ManualExecutorTest : public ::testing::Test {
 protected:
  // Records what ran and the continuous time it saw.
  std::function<void()> record(std::string name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(elapsed())); };
  }
  int elapsed() const { return static_cast<int>(clock.continuousSeconds() - 1000); }

  ManualClock clock{Date(1'700'000'000), 1000, "boot-1"};
  ManualExecutor executor{clock};
  std::vector<std::string> ran;
};

TEST_F(ManualExecutorTest, PostedTasksRunOnlyWhenDrivenAndInOrder) {
  executor.post(record("a"));
  executor.post([this] {
    ran.push_back("b");
    executor.post(record("c"));  // waits for the next round
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(executor.pendingTasks(), 2u);
  EXPECT_EQ(executor.runPending(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@0", "b"}));
  EXPECT_EQ(executor.runUntilIdle(), 1u);
  EXPECT_EQ(ran.back(), "c@0");
  EXPECT_EQ(executor.runUntilIdle(), 0u);
}

TEST_F(ManualExecutorTest, PostsFromOtherThreadsAreKept) {
  std::vector<std::thread> posters;
  int count = 0;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&] {
      for (int i = 0; i < 100; ++i) executor.post([&] { ++count; });
    });
  }
  for (auto& poster : posters) poster.join();
  EXPECT_EQ(executor.runUntilIdle(), 400u);
  EXPECT_EQ(count, 400);
}

TEST_F(ManualExecutorTest, TimersFireInDueOrderEachAtItsOwnTime) {
  executor.schedule(30, record("c"));
  executor.schedule(10, record("a"));
  executor.schedule(20, record("b1"));
  executor.schedule(20, record("b2"));  // same due time: schedule order
  executor.schedule(10, [this] {
    ran.push_back("a2");
    executor.post(record("posted"));  // runs before later timers
    executor.schedule(5, record("nested"));
  });
  EXPECT_EQ(executor.advance(9.5), 0u);
  EXPECT_EQ(executor.advance(100), 7u);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10", "a2", "posted@10", "nested@15", "b1@20", "b2@20",
                                           "c@30"}));
  EXPECT_EQ(elapsed(), 109);  // 9.5 + 100, rounded down
  EXPECT_EQ(clock.now(), Date(1'700'000'109.5));
}

TEST_F(ManualExecutorTest, TimersFollowTheContinuousClockNotTheWallClock) {
  executor.schedule(60, record("t"));
  clock.jumpWall(86400);
  EXPECT_EQ(executor.runUntilIdle(), 0u);
  clock.advance(60);  // driven from outside; runUntilIdle fires what is due
  EXPECT_EQ(executor.runUntilIdle(), 1u);
  EXPECT_EQ(ran, std::vector<std::string>{"t@60"});
}

TEST_F(ManualExecutorTest, CancelledTimersNeverRun) {
  const auto early = executor.schedule(10, record("early"));
  const auto sameTime = executor.schedule(10, record("same"));
  executor.schedule(10, [&] { sameTime.cancel(); });  // scheduled later: runs after "same"
  const auto later = executor.schedule(20, record("later"));
  executor.schedule(15, [&] { later.cancel(); });
  early.cancel();
  early.cancel();
  EXPECT_EQ(executor.activeTimers(), 4u);
  executor.advance(30);
  EXPECT_EQ(ran, std::vector<std::string>{"same@10"});
  EXPECT_EQ(executor.activeTimers(), 0u);
  sameTime.cancel();  // after firing: harmless
  TimerHandle().cancel();
}

TEST_F(ManualExecutorTest, RepeatingTimerRunsEveryIntervalUntilCancelled) {
  TimerHandle repeating = executor.scheduleRepeating(10, [&] {
    ran.push_back(std::to_string(elapsed()));
    if (ran.size() == 4) repeating.cancel();
  });
  executor.advance(35);
  EXPECT_EQ(ran, (std::vector<std::string>{"10", "20", "30"}));
  executor.advance(1000);
  EXPECT_EQ(ran, (std::vector<std::string>{"10", "20", "30", "40"}));
  EXPECT_EQ(executor.activeTimers(), 0u);
}

TEST_F(ManualExecutorTest, RepeatingTimerThatFellBehindRunsOnceThenKeepsItsInterval) {
  executor.scheduleRepeating(10, [&] { ran.push_back(std::to_string(elapsed())); });
  clock.advance(95);  // as after a long sleep
  EXPECT_EQ(executor.runUntilIdle(), 1u);
  executor.advance(20);
  EXPECT_EQ(ran, (std::vector<std::string>{"95", "105", "115"}));
}

TEST_F(ManualExecutorTest, KnowsWhetherTheCallerRunsAsItsTask) {
  EXPECT_FALSE(executor.isCurrent());
  bool inside = false, onOtherThread = true;
  executor.post([&] {
    inside = executor.isCurrent();
    std::thread([&] { onOtherThread = executor.isCurrent(); }).join();
  });
  executor.runPending();
  EXPECT_TRUE(inside);
  EXPECT_FALSE(onOtherThread);
  EXPECT_FALSE(executor.isCurrent());
}

TEST_F(ManualExecutorTest, SyncRunsEarlierTasksFirstAndRefusesItsOwnTasks) {
  executor.post(record("a"));
  EXPECT_EQ(executor.sync([&] { return ran.size(); }), 1u);
  EXPECT_TRUE(executor.sync([&] { return executor.isCurrent(); }));
  EXPECT_THROW(executor.sync([]() -> int { throw std::out_of_range("x"); }), std::out_of_range);
  executor.post([&] {
    try {
      executor.sync([] {});
      ran.push_back("nested sync ran");
    } catch (const Executor::Failure& failure) {
      EXPECT_EQ(failure.kind(), Executor::Failure::Kind::calledOnQueue);
      ran.push_back("refused");
    }
  });
  executor.runPending();
  EXPECT_EQ(ran.back(), "refused");
  EXPECT_FALSE(executor.isCurrent());
}

TEST_F(ManualExecutorTest, ArgumentsAreChecked) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(executor.advance(-1), std::invalid_argument);
  EXPECT_THROW(executor.advance(nan), std::invalid_argument);
  EXPECT_THROW(executor.schedule(nan, [] {}), std::invalid_argument);
  EXPECT_THROW(executor.scheduleRepeating(0, [] {}), std::invalid_argument);
  EXPECT_THROW(executor.scheduleRepeating(-1, [] {}), std::invalid_argument);
  executor.schedule(-5, record("now"));  // a negative delay means now
  EXPECT_EQ(executor.runUntilIdle(), 1u);
  EXPECT_EQ(ran, std::vector<std::string>{"now@0"});
}

}  // namespace
}  // namespace platform
