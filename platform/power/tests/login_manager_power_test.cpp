// The power notices against a private message bus with a stand-in login manager on it: the test
// starts its own dbus-daemon, owns the login manager's name there, hands out delay locks as pipe
// ends and sends the sleep and shutdown signals.

#include "platform/power/login_manager_power.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/testing/memory_sink.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/testing/stand_in_login_manager.hpp"

namespace platform::power {
namespace {

using namespace std::chrono_literals;
using fixtures::eventually;
using fixtures::PrivateBus;
using fixtures::StandInLoginManager;

// What the handlers recorded. They run on the bus connection's thread while the test looks on from
// its own, so both sides go through the mutex.
struct Seen {
  std::mutex mutex;
  int woke = 0;
  int shutdowns = 0;
  // Kept instead of called, so that the test chooses when the sleep is allowed, even after stop().
  std::vector<std::function<void()>> allows;
};

class LoginManagerPowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
    ASSERT_TRUE(manager_.started());
  }

  LoginManagerPower::Handlers handlers() {
    return {
        .woke =
            [this] {
              std::lock_guard g(seen_.mutex);
              ++seen_.woke;
            },
        .willSleep =
            [this](std::function<void()> allow) {
              std::lock_guard g(seen_.mutex);
              seen_.allows.push_back(std::move(allow));
            },
        .shutdownAnnounced =
            [this] {
              std::lock_guard g(seen_.mutex);
              ++seen_.shutdowns;
            },
    };
  }
  template <class Read>
  auto read(Read r) {
    // The result is returned by value, so the caller works on its own copy once the mutex is free
    // again.
    std::lock_guard g(seen_.mutex);
    return r(seen_);
  }

  std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
  // Has to stand before manager_ and power_: members are built in this order, and both take their
  // address from it.
  PrivateBus bus_;
  StandInLoginManager manager_{bus_.address()};
  LoginManagerPower power_{Logger(sink_, "test", "power"), {.busAddress = bus_.address()}};
  Seen seen_;
};

TEST_F(LoginManagerPowerTest, HoldsTheSleepLockUntilTheHandlerAllowsAndTakesItAgainOnWake) {
  ASSERT_TRUE(power_.start(handlers()));
  ASSERT_EQ(manager_.locksGiven(), 1);
  EXPECT_EQ(manager_.lastWhat(), "sleep/delay");
  EXPECT_TRUE(power_.holdsSleepLock());

  manager_.emitManager("PrepareForSleep", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.allows.size(); }) == 1; }));
  EXPECT_TRUE(manager_.lockHeld(0)) << "released before the handler allowed the sleep";

  // Copied out first, so that allow() runs without the mutex held.
  auto allow = read([](Seen& s) { return s.allows[0]; });
  allow();
  EXPECT_FALSE(manager_.lockHeld(0));
  allow();  // a second call changes nothing

  manager_.emitManager("PrepareForSleep", false);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.woke; }) == 1; }));
  // Neither this nor the next check waits, so the new lock has to be taken before the woke handler
  // runs. Lock 0 is the one from start(), lock 1 the one from the wake.
  EXPECT_EQ(manager_.locksGiven(), 2);
  EXPECT_TRUE(manager_.lockHeld(1));
}

TEST_F(LoginManagerPowerTest, ReportsAnnouncedShutdownsOnly) {
  ASSERT_TRUE(power_.start(handlers()));
  // False goes first: were it counted too, the total would reach 2.
  manager_.emitManager("PrepareForShutdown", false);
  manager_.emitManager("PrepareForShutdown", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.shutdowns; }) == 1; }));
  // The wait above could already be satisfied by a wrongly counted first signal; the pause lets a
  // second count arrive before the final check.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(read([](Seen& s) { return s.shutdowns; }), 1);
}

TEST_F(LoginManagerPowerTest, AnAllowAfterStopIsHarmlessAndStopReleasesTheLock) {
  ASSERT_TRUE(power_.start(handlers()));
  EXPECT_FALSE(power_.start(handlers())) << "a second start while running";
  manager_.emitManager("PrepareForSleep", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.allows.size(); }) == 1; }));
  // Stops while a sleep is still waiting for its allow, which nobody has called yet, so the
  // release checked below is the work of stop() itself.
  power_.stop();
  power_.stop();
  EXPECT_FALSE(manager_.lockHeld(0));
  read([](Seen& s) { return s.allows[0]; })();

  manager_.emitManager("PrepareForSleep", false);
  // That nothing happens cannot be waited for, so a handler that wrongly still runs gets 50 ms to
  // show itself.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(read([](Seen& s) { return s.woke; }), 0) << "a handler ran after stop";
}

TEST(LoginManagerPowerNoBus, StartFailsAndSaysWhy) {
  auto sink = std::make_shared<MemorySink>();
  LoginManagerPower power(Logger(sink, "test", "power"),
                          {.busAddress = "unix:path=/nonexistent/marvane-bus"});
  EXPECT_FALSE(power.start({}));
  EXPECT_FALSE(power.holdsSleepLock());
  // An assertion, as back() on an empty list is undefined.
  ASSERT_FALSE(sink->texts().empty());
  EXPECT_NE(sink->texts().back().find("no sleep and wake notices"), std::string::npos);
}

}  // namespace
}  // namespace platform::power
