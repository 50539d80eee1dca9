// The session against a private message bus with a stand-in login manager and a stand-in power
// profiles daemon on it, each a connection of the test's own.

#include "platform/session/login_session.hpp"

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/testing/bus_service.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/testing/stand_in_login_manager.hpp"

namespace platform::session {
namespace {

using fixtures::eventually;
using fixtures::PrivateBus;
using fixtures::StandInLoginManager;
using Changes = std::vector<SessionChange>;

// The power profiles daemon under its older name, with the profile the test sets.
class StandInPowerProfiles {
 public:
  StandInPowerProfiles(const std::string& address, std::string profile)
      : profile_(std::move(profile)), service_(address, kName, {{kPath, kName, kTable, this}}) {}
  bool started() const { return service_.started(); }
  void set(std::string profile) {
    // The new profile is stored before the signal goes out, because sd-bus calls read() while it
    // builds the signal and puts the value it gets there into it.
    service_.withBus([&](sd_bus* bus) {
      profile_ = std::move(profile);
      sd_bus_emit_properties_changed(bus, kPath, kName, "ActiveProfile", nullptr);
    });
  }

 private:
  static constexpr const char* kName = "net.hadess.PowerProfiles";
  static constexpr const char* kPath = "/net/hadess/PowerProfiles";
  // The property is listed with offset 0, so `self` is the very pointer given to the service
  // beside the table, and the cast back to the class holds.
  static int read(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* self,
                  sd_bus_error*) {
    return sd_bus_message_append(reply, "s",
                                 static_cast<StandInPowerProfiles*>(self)->profile_.c_str());
  }
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_PROPERTY("ActiveProfile", "s", &StandInPowerProfiles::read, 0,
                      SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
      SD_BUS_VTABLE_END,
  };

  // Declared before service_, so that it is built first and destroyed last: the service answers
  // property reads from it through `this`.
  std::string profile_;
  fixtures::BusService service_;
};

class LoginSessionTest : public ::testing::Test {
 protected:
  // The members are already built when this runs, so the bus and the manager have had their try at
  // starting. A machine without dbus-daemon skips the tests; one where it is installed but does
  // not come up fails them.
  void SetUp() override {
    if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
    ASSERT_TRUE(manager_.started());
  }

  bool start(LoginSession& session) {
    // The state is read when the observer runs, not when the change was queued, and each change
    // adds one entry to both lists, so they match index by index.
    return session.start(queue_, [this](SessionChange change) {
      seen_.push_back(change);
      states_.push_back(session_.state());
    });
  }
  // Runs the changes delivered so far until `expected` has been seen (or two seconds passed).
  bool see(const Changes& expected) {
    // The whole list is compared, and seen_ is not cleared between calls, so `expected` names
    // every change since the start. A change too many or out of order keeps the lists unequal
    // until the time is up.
    return eventually([&] {
      queue_.runPending();
      return seen_ == expected;
    });
  }

  std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
  // The order of the members matters: the manager and the session take the bus's address as they
  // are built, and the queue takes the clock. The session, declared after the queue, is destroyed
  // before it.
  PrivateBus bus_;
  StandInLoginManager manager_{bus_.address()};
  ManualClock clock_;
  ManualExecutor queue_{clock_};
  LoginSession session_{Logger(sink_, "test", "session"), {.busAddress = bus_.address()}};
  Changes seen_;
  std::vector<SessionState> states_;
};

TEST_F(LoginSessionTest, StartReadsTheStateAsItIs) {
  // All is set before the start, so the session has to ask for the values rather than wait for
  // signals. Each of the three differs from its default, so a value left unread would show.
  manager_.setLockedHint(true);
  manager_.setActive(false);
  StandInPowerProfiles profiles(bus_.address(), "power-saver");
  ASSERT_TRUE(profiles.started());
  EXPECT_EQ(session_.state(), SessionState{}) << "before start";
  ASSERT_TRUE(start(session_));
  EXPECT_FALSE(start(session_)) << "a second start";
  EXPECT_EQ(session_.state(), (SessionState{.locked = true, .active = false, .lowPower = true}));
}

TEST_F(LoginSessionTest, LockingIsReportedOnceWhetherAskedForOrHinted) {
  ASSERT_TRUE(start(session_));
  manager_.emitSession("Lock");  // the login manager asks the locker to lock
  manager_.setLockedHint(true);  // the locker says it did
  ASSERT_TRUE(see({SessionChange::locked}));
  EXPECT_TRUE(states_.back().locked);

  // The hint comes first this time and the signal second, the reverse of the locking above, so
  // either one may be the first to tell.
  manager_.setLockedHint(false);
  manager_.emitSession("Unlock");
  ASSERT_TRUE(see({SessionChange::locked, SessionChange::unlocked}));
  // see() returns as soon as the lists match, so a second `unlocked` could still be on its way.
  // The pause gives it time to arrive, and the count would then be 3.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  queue_.runPending();
  EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(LoginSessionTest, SwitchingUsersSleepAndWakeAreReportedInOrder) {
  ASSERT_TRUE(start(session_));
  manager_.setActive(false);
  // The login manager sends this signal with true before the machine sleeps and with false after
  // it wakes, so one signal gives two different changes.
  manager_.emitManager("PrepareForSleep", true);
  manager_.emitManager("PrepareForSleep", false);
  manager_.setActive(true);
  ASSERT_TRUE(see({SessionChange::resignedActive, SessionChange::willSleep, SessionChange::woke,
                   SessionChange::becameActive}));
  EXPECT_TRUE(session_.state().active);
}

TEST_F(LoginSessionTest, LowPowerFollowsThePowerSaverProfile) {
  StandInPowerProfiles profiles(bus_.address(), "balanced");
  ASSERT_TRUE(profiles.started());
  ASSERT_TRUE(start(session_));
  EXPECT_FALSE(session_.state().lowPower);
  // The queue does not run between the two, and low power ends as it began, off. Both changes must
  // still come through, so comparing only the first and last state would not do. "performance"
  // counts as off, just as "balanced" does.
  profiles.set("power-saver");
  profiles.set("performance");
  ASSERT_TRUE(see({SessionChange::lowPowerOn, SessionChange::lowPowerOff}));
}

TEST_F(LoginSessionTest, WithoutAPowerProfilesDaemonLowPowerIsOff) {
  // Nothing owns the profiles daemon's name on this bus, and the start must succeed all the same.
  ASSERT_TRUE(start(session_));
  EXPECT_FALSE(session_.state().lowPower);
}

TEST_F(LoginSessionTest, NoChangeIsDeliveredAfterStop) {
  ASSERT_TRUE(start(session_));
  manager_.emitSession("Lock");
  // Waits on the state and leaves the queue alone: running it here would deliver the lock, and the
  // test needs that change still queued when stop() is called.
  ASSERT_TRUE(eventually([&] { return session_.state().locked; }));
  session_.stop();
  // A second stop must do no harm.
  session_.stop();
  manager_.emitManager("PrepareForSleep", true);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  queue_.runUntilIdle();
  EXPECT_TRUE(seen_.empty()) << "the lock was queued before stop and must not run after it";
}

TEST_F(LoginSessionTest, ANamedSessionIsFollowedAndAnUnknownOneLeavesSleepAndWake) {
  LoginSession named(Logger(sink_, "test", "session"),
                     {.busAddress = bus_.address(), .sessionId = StandInLoginManager::kSessionId});
  ASSERT_TRUE(named.start(queue_, [this](SessionChange change) { seen_.push_back(change); }));
  LoginSession unknown(Logger(sink_, "test", "session"),
                       {.busAddress = bus_.address(), .sessionId = "99"});
  Changes unknownSeen;
  // An id the login manager does not know is no reason to fail: the start returns true and the log
  // tells of it. This session starts last, so its message is the last one in the sink.
  ASSERT_TRUE(unknown.start(queue_, [&](SessionChange change) { unknownSeen.push_back(change); }));
  ASSERT_FALSE(sink_->texts().empty());
  EXPECT_NE(sink_->texts().back().find("no login session"), std::string::npos);

  // The lock belongs to one session and reaches only `named`, while the sleep signal comes from
  // the manager itself and reaches both.
  manager_.emitSession("Lock");
  manager_.emitManager("PrepareForSleep", true);
  EXPECT_TRUE(eventually([&] {
    queue_.runPending();
    return seen_ == Changes{SessionChange::locked, SessionChange::willSleep} &&
           unknownSeen == Changes{SessionChange::willSleep};
  }));
}

// Needs no bus, so it stands outside the fixture and runs even where dbus-daemon is missing.
TEST(LoginSessionNoBus, StartFailsAndSaysWhy) {
  auto sink = std::make_shared<MemorySink>();
  ManualClock clock;
  ManualExecutor queue(clock);
  LoginSession session(Logger(sink, "test", "session"),
                       {.busAddress = "unix:path=/nonexistent/marvane-bus"});
  EXPECT_FALSE(session.start(queue, [](SessionChange) {}));
  ASSERT_FALSE(sink->texts().empty());
  EXPECT_NE(sink->texts().back().find("session: not followed"), std::string::npos);
}

}  // namespace
}  // namespace platform::session
