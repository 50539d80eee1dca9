#pragma once

// A connection to a D-Bus message bus (sd-bus) with a thread of its own that reads it until
// stop(): the plumbing shared by the layers that talk to the system's and the desktop's services
// (the login manager, the notification server). The layers' .cpp files include
// <systemd/sd-bus.h> themselves and reach the connection through `withBus`:
//
//   auto opened = dbus::BusConnection::open({.bus = dbus::Bus::system});
//   if (!opened) return fail(opened.error());
//   auto bus = std::move(opened).value();
//   bus->withBus([&](sd_bus* b) { return sd_bus_match_signal(b, &slot, ..., &onSignal, this); });
//   bus->start([&](const std::string& why) { logger.error("the bus failed: ..."); });
//   ...                      // onSignal and reply callbacks run on the connection's thread
//   bus->stop();             // joins the thread: no callback starts after it returns
//
// sd-bus is not thread-safe: every use of the bus goes through `withBus`, which excludes the
// connection's thread (and runs at once, nested, when called from a callback on that thread).

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>

#include "platform/core/outcome.hpp"

struct sd_bus;

namespace platform::dbus {

enum class Bus {
  system,   // the machine's bus: the login manager, power profiles
  session,  // the user's bus: the notification server
};

// Where the system bus's socket always is, and its address when a caller names none (a program
// with a system root of its own names the socket under that root).
inline constexpr std::string_view kSystemBusSocket = "/run/dbus/system_bus_socket";
inline constexpr std::string_view kSystemBusAddress = "unix:path=/run/dbus/system_bus_socket";

// Where to connect: the default address of a bus, or an explicit one ("unix:path=...").
struct Endpoint {
  Bus bus = Bus::system;
  std::string address;
  // How long a method call waits for its reply; 0 keeps sd-bus's own (25 seconds).
  double callTimeoutSeconds = 0;
};

// The text of a negative errno as sd-bus returns it.
std::string errorText(int negativeErrno);

class BusConnection {
 public:
  // Connects and says hello to the bus; the reason as text when that fails.
  static Outcome<std::unique_ptr<BusConnection>, std::string> open(const Endpoint& endpoint);

  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

  // Runs `use` with the bus and returns its result, never at the same time as the connection's
  // thread reads the bus; afterwards that thread is woken, so the messages `use` sent or left
  // queued are handled. Any thread.
  template <class Use>
  std::invoke_result_t<Use&, sd_bus*> withBus(Use&& use) {
    struct Wake {
      BusConnection& self;
      ~Wake() { self.wake(); }
    };
    std::lock_guard guard(mutex_);
    const Wake wake{*this};
    return use(bus_);
  }

  // Starts the thread that reads the bus and runs the callbacks of its matches, objects and
  // replies. `failed` runs on that thread with the reason when the bus breaks; the thread then
  // ends. False when already started.
  bool start(std::function<void(const std::string& why)> failed);

  // Ends the thread and waits for it; once this returns no callback runs again. Idempotent; not
  // from a callback.
  void stop();

 private:
  BusConnection(sd_bus* bus, int wakeFd);
  void run();
  bool waitForWork();
  void wake();

  sd_bus* bus_;
  int wakeFd_;
  // Held while the thread processes messages and by `withBus`; callbacks may use `withBus` again.
  std::recursive_mutex mutex_;
  std::function<void(const std::string&)> failed_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace platform::dbus
