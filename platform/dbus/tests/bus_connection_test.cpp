// Two connections of the test's own on a private bus: one serves a method and sends signals, the
// other calls it and listens, each reading the bus on its own thread.

#include "platform/dbus/bus_connection.hpp"

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/testing/bus_service.hpp"
#include "platform/testing/private_bus.hpp"

namespace platform::dbus {
namespace {

using fixtures::eventually;
using fixtures::PrivateBus;

constexpr const char* kName = "in.corvella.marvane.Echo";
constexpr const char* kPath = "/in/corvella/marvane/Echo";
constexpr const char* kInterface = "in.corvella.marvane.Echo";

// Answers Echo(s) with the same text and, from inside the handler, announces it as a signal.
class EchoService {
 public:
  explicit EchoService(const std::string& address)
      : service_(address, kName, {{kPath, kInterface, kTable, this}}) {}
  bool ready() const { return service_.started(); }
  void announce(const char* text) {
    service_.withBus(
        [&](sd_bus* bus) { sd_bus_emit_signal(bus, kPath, kInterface, "Echoed", "s", text); });
  }

 private:
  static int echo(sd_bus_message* call, void* self, sd_bus_error*) {
    const char* text = nullptr;
    if (sd_bus_message_read(call, "s", &text) < 0) return -EINVAL;
    // Nested use from the connection's own thread.
    static_cast<EchoService*>(self)->announce(text);
    return sd_bus_reply_method_return(call, "s", text);
  }
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Echo", "s", "s", &EchoService::echo, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("Echoed", "s", 0),
      SD_BUS_VTABLE_END,
  };

  fixtures::BusService service_;
};

// Calls Echo asynchronously and counts the replies and signals it sees, and on which thread.
class Listener {
 public:
  explicit Listener(const std::string& address) {
    auto opened = BusConnection::open({.address = address});
    if (opened) bus_ = std::move(opened).value();
  }
  ~Listener() {
    if (bus_) bus_->stop();
    sd_bus_slot_unref(match_);
  }
  BusConnection& bus() { return *bus_; }
  bool listen() {
    return bus_->withBus([&](sd_bus* bus) {
      return sd_bus_match_signal(bus, &match_, kName, kPath, kInterface, "Echoed",
                                 &Listener::onSignal, this) >= 0;
    });
  }
  // A call that waits for its reply from the calling thread; the service's signal comes first,
  // so sd-bus reads it while waiting and leaves it queued for the connection's thread.
  bool call(const char* text) {
    return bus_->withBus([&](sd_bus* bus) {
      sd_bus_message* reply = nullptr;
      const int r =
          sd_bus_call_method(bus, kName, kPath, kInterface, "Echo", nullptr, &reply, "s", text);
      sd_bus_message_unref(reply);
      return r >= 0;
    });
  }
  // The same, answered on the connection's thread.
  void callAsync(const char* text) {
    bus_->withBus([&](sd_bus* bus) {
      sd_bus_call_method_async(bus, nullptr, kName, kPath, kInterface, "Echo", &Listener::onReply,
                               this, "s", text);
    });
  }

  std::atomic<int> replies{0};
  std::atomic<int> signals{0};
  std::atomic<bool> onCallerThread{false};
  std::thread::id caller = std::this_thread::get_id();

 private:
  static int onReply(sd_bus_message* reply, void* self, sd_bus_error*) {
    auto& listener = *static_cast<Listener*>(self);
    if (!sd_bus_message_is_method_error(reply, nullptr)) ++listener.replies;
    if (std::this_thread::get_id() == listener.caller) listener.onCallerThread = true;
    return 0;
  }
  static int onSignal(sd_bus_message*, void* self, sd_bus_error*) {
    ++static_cast<Listener*>(self)->signals;
    return 0;
  }

  std::unique_ptr<BusConnection> bus_;
  sd_bus_slot* match_ = nullptr;
};

class BusConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
    ASSERT_TRUE(service_.ready());
  }

  PrivateBus bus_;
  EchoService service_{bus_.address()};
};

TEST_F(BusConnectionTest, SignalsAndRepliesReachTheConnectionsThreadWhateverThreadCalled) {
  Listener listener(bus_.address());
  ASSERT_TRUE(listener.listen());
  ASSERT_TRUE(listener.bus().start({}));
  EXPECT_FALSE(listener.bus().start({})) << "a second start";

  // Made while the thread already waits on the bus; the signal that the waiting call read and
  // left queued is still handled on the connection's thread.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(listener.call("one"));
  EXPECT_TRUE(eventually([&] { return listener.signals == 1; }));

  listener.callAsync("two");
  EXPECT_TRUE(eventually([&] { return listener.replies == 1 && listener.signals == 2; }));
  EXPECT_FALSE(listener.onCallerThread);
}

TEST_F(BusConnectionTest, NoCallbackRunsOnceStopReturns) {
  Listener listener(bus_.address());
  ASSERT_TRUE(listener.listen());
  ASSERT_TRUE(listener.bus().start({}));
  service_.announce("before");
  ASSERT_TRUE(eventually([&] { return listener.signals == 1; }));

  listener.bus().stop();
  listener.bus().stop();
  service_.announce("after");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(listener.signals, 1);
}

TEST(BusConnectionFailure, ABusThatBreaksIsReportedWithItsReason) {
  if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
  std::mutex mutex;
  std::string reason;
  auto bus = std::make_unique<PrivateBus>();
  auto opened = BusConnection::open({.address = bus->address()});
  ASSERT_TRUE(opened) << opened.error();
  auto connection = std::move(opened).value();
  ASSERT_TRUE(connection->start([&](const std::string& why) {
    std::lock_guard guard(mutex);
    reason = why;
  }));
  bus.reset();
  EXPECT_TRUE(eventually([&] {
    std::lock_guard guard(mutex);
    return !reason.empty();
  }));
}

TEST(BusConnectionFailure, AnAddressWithoutABusIsRefusedWithTheStep) {
  const auto opened = BusConnection::open({.address = "unix:path=/nonexistent/marvane-bus"});
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("connecting to the bus"), std::string::npos) << opened.error();
}

}  // namespace
}  // namespace platform::dbus
