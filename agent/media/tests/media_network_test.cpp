/*
 * Tests the watch that tells downloads whether the network is there and holds callers back until
 * it is. Most tests feed it path changes by hand through update, whose arguments are satisfied and
 * constrained, and count how often waiting callbacks run. Those callbacks run inside the call that
 * releases them, so the counts are read at once; only the test with a path monitor has to poll.
 */
#include "agent/media/media_network.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/net/testing/fake_path_monitor.hpp"

namespace MarvaneMedia {
namespace {

TEST(MediaNetworkTest, ANewWatchIsOnlineAndDoesNotMakeCallersWait) {
  MediaNetwork network(nullptr);
  EXPECT_TRUE(network.isOnline());
  EXPECT_FALSE(network.isConstrained());
  int resumed = 0;
  // A null token is allowed and stands for a caller that cannot be cancelled; being online, the
  // callback runs before online returns.
  network.online(nullptr, [&] { ++resumed; });
  EXPECT_EQ(resumed, 1);
}

TEST(MediaNetworkTest, WaitersResumeWhenThePathComesBack) {
  MediaNetwork network(nullptr);
  network.update(false, false);
  int resumed = 0;
  MediaCall a, b;
  network.online(a.token(), [&] { ++resumed; });
  network.online(b.token(), [&] { ++resumed; });
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(network.waiting(), 2U);
  network.update(true, true);  // satisfied but constrained
  EXPECT_EQ(resumed, 2);
  EXPECT_EQ(network.waiting(), 0U);
  EXPECT_TRUE(network.isConstrained());
}

TEST(MediaNetworkTest, ForcedOfflineHoldsWaitersUntilCleared) {
  MediaNetwork network(nullptr);
  network.setForcedOffline(true);
  EXPECT_FALSE(network.isOnline());
  int resumed = 0;
  network.online(nullptr, [&] { ++resumed; });
  // The path is satisfied, but the forced state outranks it, so the waiter stays until the flag is
  // cleared.
  network.update(true, false);
  EXPECT_EQ(resumed, 0);
  network.setForcedOffline(false);
  EXPECT_EQ(resumed, 1);
}

TEST(MediaNetworkTest, ACancelledWaiterReturnsOnceAndIsGone) {
  MediaNetwork network(nullptr);
  network.update(false, false);
  int resumed = 0;
  MediaCall call;
  network.online(call.token(), [&] { ++resumed; });
  // Cancelling resumes the waiter too, since its caller must get control back; the later update
  // must not resume it a second time.
  call.cancel();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(network.waiting(), 0U);
  network.update(true, false);
  EXPECT_EQ(resumed, 1);
}

TEST(MediaNetworkTest, FollowsThePathMonitor) {
  platform::net::FakePathMonitor monitor;
  // Declared after the monitor, so the watch is destroyed before the monitor it points to.
  MediaNetwork network(&monitor);
  monitor.report({.interfaces = {}, .status = platform::net::NetworkPath::Status::unsatisfied});
  // Allows the report up to 200 × 5 ms, one second, to take effect, and stops as soon as it has.
  for (int i = 0; i < 200 && network.isOnline(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(network.isOnline());
  monitor.report({.interfaces = {"eth0"}, .status = platform::net::NetworkPath::Status::satisfied});
  for (int i = 0; i < 200 && !network.isOnline(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(network.isOnline());
}

TEST(MediaNetworkTest, OnlyUrlLoadingErrorsMarkedOfflineAreOffline) {
  MediaError lost{.kind = MediaError::Kind::urlLoading,
                  .urlError = platform::http::ErrorKind::network,
                  .offline = true};
  EXPECT_TRUE(MediaNetwork::isOffline(lost));
  // The same kind of error without the offline mark: the kind alone does not decide.
  MediaError timedOut{.kind = MediaError::Kind::urlLoading,
                      .urlError = platform::http::ErrorKind::timedOut};
  EXPECT_FALSE(MediaNetwork::isOffline(timedOut));
  EXPECT_FALSE(MediaNetwork::isOffline(MediaError::cancelled()));
  EXPECT_FALSE(MediaNetwork::isOffline(MediaError::unreadable()));
}

}  // namespace
}  // namespace MarvaneMedia
