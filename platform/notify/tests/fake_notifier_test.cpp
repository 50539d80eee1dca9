#include "platform/notify/testing/fake_notifier.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::notify {
namespace {

class FakeNotifierTest : public ::testing::Test {
 protected:
  ManualClock clock_;
  ManualExecutor queue_{clock_};
  FakeNotifier notifier_;
  std::vector<std::string> runs_;

  Notifier::Handler record(std::string label) {
    return [this, label] { runs_.push_back(label); };
  }
};

TEST_F(FakeNotifierTest, HandlersRunOnTheirQueueForTheirNameOnly) {
  ASSERT_GT(notifier_.observe("a.doors", queue_, record("doors")), 0);
  ASSERT_GT(notifier_.observe("a.beat", queue_, record("beat")), 0);
  notifier_.post("a.doors");
  EXPECT_TRUE(runs_.empty());  // not before the queue runs
  queue_.runUntilIdle();
  EXPECT_EQ(runs_, std::vector<std::string>{"doors"});
  EXPECT_EQ(notifier_.posted(), std::vector<std::string>{"a.doors"});
}

TEST_F(FakeNotifierTest, CancelStopsEvenARunAlreadyQueued) {
  const auto token = notifier_.observe("a.doors", queue_, record("doors"));
  notifier_.post("a.doors");
  notifier_.cancel(token);
  queue_.runUntilIdle();
  EXPECT_TRUE(runs_.empty());
  EXPECT_EQ(notifier_.observers(), 0u);
}

TEST_F(FakeNotifierTest, InvalidNamesAreRefusedAsByTheRealNotifier) {
  EXPECT_EQ(notifier_.observe("../x", queue_, record("x")), 0);
  notifier_.post("a/b");
  EXPECT_TRUE(notifier_.posted().empty());
}

}  // namespace
}  // namespace platform::notify
