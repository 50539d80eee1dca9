/*
 * Turns the login manager's sleep and shutdown signals into handler calls, and holds a delay lock
 * so that work before sleep gets time to finish. start() keeps a Bus only once it has opened;
 * stop() destroys it. Before sleep, the will-sleep handler gets a completion that releases the
 * lock; after waking, a new lock is taken and then the woke handler runs.
 */
#include "platform/power/login_manager_power.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

#include "platform/dbus/bus_calls.hpp"
#include "platform/dbus/bus_connection.hpp"

namespace platform::power {
namespace {

constexpr const char* kDestination = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kInterface = "org.freedesktop.login1.Manager";

// The sleep delay lock: a descriptor the login manager watches; closing it lets the machine
// sleep. Shared with the completions handed to the will-sleep handler, which may outlive the
// bus connection.
class SleepLock {
 public:
  ~SleepLock() { release(); }

  // Takes ownership of `fd` and closes the one held before, so taking a lock twice leaks nothing.
  // `fd` must not be the descriptor already held.
  void hold(int fd) {
    std::lock_guard guard(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  void release() {
    std::lock_guard guard(mutex_);
    if (fd_ >= 0) ::close(fd_);
    // Makes a second release harmless; otherwise it could close an unrelated descriptor that had
    // been given the same number.
    fd_ = -1;
  }
  bool held() const {
    std::lock_guard guard(mutex_);
    return fd_ >= 0;
  }

 private:
  mutable std::mutex mutex_;
  int fd_ = -1;
};

}  // namespace

// The bus callbacks get a raw pointer to this object, so it must not move while subscribed; the
// owner keeps it on the heap.
class LoginManagerPower::Bus {
 public:
  Bus(Logger logger, Options options, Handlers handlers)
      : logger_(std::move(logger)), options_(std::move(options)), handlers_(std::move(handlers)) {}

  // Stops the connection before dropping the slots registered on it. The lock is released by hand
  // because an outstanding completion may share it, in which case dropping lock_ would not close
  // the descriptor. The connection is null if opening it failed.
  ~Bus() {
    if (connection_) connection_->stop();
    slots_.clear();
    connection_.reset();
    lock_->release();
  }

  // Connects, subscribes, takes the lock and starts delivering notices; false with the reason
  // logged when that fails.
  bool open() {
    auto opened =
        dbus::BusConnection::open({.bus = dbus::Bus::system, .address = options_.busAddress});
    if (!opened) return fail(opened.error());
    connection_ = std::move(opened).value();
    const int r = connection_->withBus([&](sd_bus* bus) {
      int r = sd_bus_match_signal(bus, slots_.add(), kDestination, kPath, kInterface,
                                  "PrepareForSleep", &Bus::onPrepareForSleep, this);
      if (r < 0) return r;
      r = sd_bus_match_signal(bus, slots_.add(), kDestination, kPath, kInterface,
                              "PrepareForShutdown", &Bus::onPrepareForShutdown, this);
      // Only taken once both subscriptions stand. A failure is logged there and leaves `r` alone,
      // so open() still succeeds without the lock.
      if (r >= 0) takeSleepLock(bus);
      return r;
    });
    if (r < 0) return fail("subscribing to the notices: " + dbus::errorText(r));
    // Captures a copy of the logger, not this object.
    connection_->start([logger = logger_](const std::string& why) {
      logger.error("power: the bus failed: %{public}s", {logPublic(why)});
    });
    logger_.notice("power: sleep and wake notices on");
    return true;
  }

  bool holdsSleepLock() const { return lock_->held(); }

 private:
  bool fail(const std::string& why) {
    logger_.error("power: no sleep and wake notices (%{public}s)", {logPublic(why)});
    return false;
  }

  // Asks for the "delay" lock on sleep. Without it the machine still sleeps; the notices come
  // all the same, only the will-sleep handler may not get to finish.
  void takeSleepLock(sd_bus* bus) {
    dbus::Call call;
    int r = sd_bus_call_method(bus, kDestination, kPath, kInterface, "Inhibit", &call.error,
                               &call.reply, "ssss", "sleep", options_.who.c_str(),
                               options_.why.c_str(), "delay");
    int fd = -1;
    if (r >= 0) r = sd_bus_message_read(call.reply, "h", &fd);
    // The descriptor belongs to the reply; keep a copy of our own.
    if (r >= 0) {
      // The copy is numbered 3 or higher, clear of the standard streams, and closes on exec; a
      // child that inherited it would keep the lock open after release().
      const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
      // Puts the errno into the negative form sd-bus uses, so one check below covers all three
      // steps.
      r = own < 0 ? -errno : 0;
      fd = own;
    }
    if (r >= 0) {
      lock_->hold(fd);
    } else {
      logger_.error("power: no sleep delay lock: %{public}s", {logPublic(call.why(r))});
    }
  }

  // The flag is true before sleep and false after waking. Returning 0, even for an unreadable
  // message, lets the bus carry on.
  static int onPrepareForSleep(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    int start = 0;
    if (sd_bus_message_read(message, "b", &start) < 0) return 0;
    if (start) {
      bus.willSleep();
    } else {
      // The lock comes before the handler, so that a new sleep is already delayed while `woke`
      // runs.
      bus.takeSleepLock(sd_bus_message_get_bus(message));
      if (bus.handlers_.woke) bus.handlers_.woke();
    }
    return 0;
  }

  static int onPrepareForShutdown(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    int start = 0;
    if (sd_bus_message_read(message, "b", &start) < 0) return 0;
    // False means a shutdown was called off, which is not passed on.
    if (start && bus.handlers_.shutdownAnnounced) bus.handlers_.shutdownAnnounced();
    return 0;
  }

  void willSleep() {
    if (!handlers_.willSleep) {
      // With nobody to wait for, holding on would only stall the sleep.
      lock_->release();
      return;
    }
    // One flag per sleep, shared by all copies of the completion. Only the first call releases; a
    // repeated one cannot drop the lock taken after waking.
    auto done = std::make_shared<std::atomic<bool>>(false);
    handlers_.willSleep([lock = lock_, done] {
      if (!done->exchange(true)) lock->release();
    });
  }

  Logger logger_;
  Options options_;
  Handlers handlers_;
  std::unique_ptr<dbus::BusConnection> connection_;
  dbus::Slots slots_;
  std::shared_ptr<SleepLock> lock_ = std::make_shared<SleepLock>();
};

LoginManagerPower::LoginManagerPower(Logger logger, Options options)
    : logger_(std::move(logger)), options_(std::move(options)) {}

LoginManagerPower::~LoginManagerPower() { stop(); }

// Refused while already running. bus_ is set only after open() succeeds, so a failed start can
// simply be tried again.
bool LoginManagerPower::start(Handlers handlers) {
  if (bus_) return false;
  auto bus = std::make_unique<Bus>(logger_, options_, std::move(handlers));
  if (!bus->open()) return false;
  bus_ = std::move(bus);
  return true;
}

void LoginManagerPower::stop() { bus_.reset(); }

bool LoginManagerPower::holdsSleepLock() const { return bus_ && bus_->holdsSleepLock(); }

}  // namespace platform::power
