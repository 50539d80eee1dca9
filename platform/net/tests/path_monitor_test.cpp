#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::net {
namespace {

const NetworkPath kWifi{{"en0"}, NetworkPath::Status::satisfied};
const NetworkPath kBoth{{"en0", "utun3"}, NetworkPath::Status::satisfied};
const NetworkPath kNone{{}, NetworkPath::Status::unsatisfied};

class PathMonitorTest : public ::testing::Test {
 protected:
  PathMonitor::Handler recorder() {
    return [this](const NetworkPath& path) { seen.push_back(path); };
  }

  ManualClock clock;
  ManualExecutor executor{clock};
  FakePathMonitor monitor;
  std::vector<NetworkPath> seen;
};

TEST(NetworkPath, StatusNames) {
  EXPECT_EQ(statusName(NetworkPath::Status::satisfied), "satisfied");
  EXPECT_EQ(statusName(NetworkPath::Status::unsatisfied), "unsatisfied");
  EXPECT_EQ(statusName(NetworkPath::Status::requiresConnection), "requiresConnection");
}

TEST_F(PathMonitorTest, ReportsRunOnTheSubscribersExecutorInOrder) {
  auto subscription = monitor.subscribe(executor, recorder());
  EXPECT_EQ(executor.pendingTasks(), 0u);  // nothing known yet
  monitor.report(kWifi);
  monitor.report(kBoth);
  EXPECT_TRUE(seen.empty());  // not on the reporting thread
  executor.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<NetworkPath>{kWifi, kBoth}));
}

TEST_F(PathMonitorTest, ALateSubscriberHearsTheLastPathAtOnce) {
  monitor.report(kWifi);
  monitor.report(kNone);
  auto subscription = monitor.subscribe(executor, recorder());
  executor.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<NetworkPath>{kNone}));
}

TEST_F(PathMonitorTest, CancelledSubscriptionHearsNothingMoreEvenWhatWasPosted) {
  auto subscription = monitor.subscribe(executor, recorder());
  monitor.report(kWifi);
  subscription.cancel();
  monitor.report(kBoth);
  executor.runUntilIdle();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(monitor.subscribers(), 0u);
  EXPECT_FALSE(subscription);
  subscription.cancel();  // again: harmless
}

TEST_F(PathMonitorTest, DestroyingOrMovingASubscriptionEndsOnlyTheOneItHolds) {
  std::vector<NetworkPath> other;
  PathSubscription kept;
  {
    auto first = monitor.subscribe(executor, recorder());
    kept = std::move(first);
    auto second = monitor.subscribe(executor, [&](const NetworkPath& p) { other.push_back(p); });
  }
  EXPECT_EQ(monitor.subscribers(), 1u);
  monitor.report(kWifi);
  executor.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<NetworkPath>{kWifi}));
  EXPECT_TRUE(other.empty());
}

TEST_F(PathMonitorTest, AHandlerMayCancelItsOwnSubscription) {
  PathSubscription subscription;
  subscription = monitor.subscribe(executor, [&](const NetworkPath& path) {
    seen.push_back(path);
    subscription.cancel();
  });
  monitor.report(kWifi);
  monitor.report(kBoth);
  executor.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<NetworkPath>{kWifi}));
}

TEST_F(PathMonitorTest, ASubscriptionMayOutliveItsMonitor) {
  auto monitor = std::make_unique<FakePathMonitor>();
  auto subscription = monitor->subscribe(executor, recorder());
  monitor->report(kWifi);
  monitor.reset();
  executor.runUntilIdle();  // the posted report still arrives
  EXPECT_EQ(seen, (std::vector<NetworkPath>{kWifi}));
  subscription.cancel();
}

}  // namespace
}  // namespace platform::net
