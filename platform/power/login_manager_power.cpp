#include "platform/power/login_manager_power.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace platform::power {
namespace {

constexpr const char* kDestination = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kInterface = "org.freedesktop.login1.Manager";

std::string errnoText(int negativeErrno) { return std::strerror(-negativeErrno); }

// The sleep delay lock: a descriptor the login manager watches; closing it lets the machine
// sleep. Shared with the completions handed to the will-sleep handler, which may outlive the
// bus connection.
class SleepLock {
 public:
  ~SleepLock() { release(); }

  void hold(int fd) {
    std::lock_guard guard(mutex_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  void release() {
    std::lock_guard guard(mutex_);
    if (fd_ >= 0) ::close(fd_);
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

class LoginManagerPower::Bus {
 public:
  Bus(Logger logger, Options options, Handlers handlers)
      : logger_(std::move(logger)), options_(std::move(options)), handlers_(std::move(handlers)) {}

  ~Bus() {
    sd_bus_slot_unref(sleepSlot_);
    sd_bus_slot_unref(shutdownSlot_);
    sd_bus_flush_close_unref(bus_);
    if (stopFd_ >= 0) ::close(stopFd_);
    lock_->release();
  }

  // Connects and subscribes; false with the reason logged when that fails.
  bool open() {
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stopFd_ < 0) return fail("eventfd", -errno);
    int r = connect();
    if (r < 0) return fail("connecting to the bus", r);
    r = sd_bus_match_signal(bus_, &sleepSlot_, kDestination, kPath, kInterface, "PrepareForSleep",
                            &Bus::onPrepareForSleep, this);
    if (r < 0) return fail("subscribing to sleep notices", r);
    r = sd_bus_match_signal(bus_, &shutdownSlot_, kDestination, kPath, kInterface,
                            "PrepareForShutdown", &Bus::onPrepareForShutdown, this);
    if (r < 0) return fail("subscribing to shutdown notices", r);
    takeSleepLock();
    logger_.notice("power: sleep and wake notices on");
    return true;
  }

  // Delivers notices until stop() is signalled or the bus fails.
  void run() {
    for (;;) {
      const int r = sd_bus_process(bus_, nullptr);
      if (r < 0) {
        logger_.error("power: the bus failed: %{public}s", {logPublic(errnoText(r))});
        return;
      }
      if (r > 0) continue;
      if (!waitForWork()) return;
    }
  }

  void signalStop() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(stopFd_, &one, sizeof one);
  }

  bool holdsSleepLock() const { return lock_->held(); }

 private:
  int connect() {
    if (options_.busAddress.empty()) return sd_bus_open_system(&bus_);
    int r = sd_bus_new(&bus_);
    if (r < 0) return r;
    if ((r = sd_bus_set_address(bus_, options_.busAddress.c_str())) < 0) return r;
    if ((r = sd_bus_set_bus_client(bus_, 1)) < 0) return r;
    return sd_bus_start(bus_);
  }

  bool fail(const char* step, int negativeErrno) {
    logger_.error("power: no sleep and wake notices (%{public}s: %{public}s)",
                  {logPublic(step), logPublic(errnoText(negativeErrno))});
    return false;
  }

  // Waits for bus traffic, the bus's own time-out or the stop signal; false on stop.
  bool waitForWork() {
    std::uint64_t until = 0;
    int timeoutMs = -1;
    if (sd_bus_get_timeout(bus_, &until) >= 0 && until != UINT64_MAX) {
      timespec now{};
      ::clock_gettime(CLOCK_MONOTONIC, &now);
      const std::uint64_t nowUs =
          static_cast<std::uint64_t>(now.tv_sec) * 1000000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000;
      timeoutMs = until <= nowUs ? 0 : static_cast<int>((until - nowUs + 999) / 1000);
    }
    pollfd fds[2] = {
        {sd_bus_get_fd(bus_), static_cast<short>(sd_bus_get_events(bus_)), 0},
        {stopFd_, POLLIN, 0},
    };
    const int r = ::poll(fds, 2, timeoutMs);
    if (r < 0 && errno != EINTR) return false;
    return (fds[1].revents & POLLIN) == 0;
  }

  // Asks for the "delay" lock on sleep. Without it the machine still sleeps; the notices come
  // all the same, only the will-sleep handler may not get to finish.
  void takeSleepLock() {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int r = sd_bus_call_method(bus_, kDestination, kPath, kInterface, "Inhibit", &error, &reply,
                               "ssss", "sleep", options_.who.c_str(), options_.why.c_str(), "delay");
    int fd = -1;
    if (r >= 0) r = sd_bus_message_read(reply, "h", &fd);
    // The descriptor belongs to the reply; keep a copy of our own.
    if (r >= 0) {
      const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
      r = own < 0 ? -errno : 0;
      fd = own;
    }
    if (r >= 0) {
      lock_->hold(fd);
    } else {
      logger_.error("power: no sleep delay lock: %{public}s",
                    {logPublic(error.message ? std::string(error.message) : errnoText(r))});
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
  }

  static int onPrepareForSleep(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    int start = 0;
    if (sd_bus_message_read(message, "b", &start) < 0) return 0;
    if (start) {
      bus.willSleep();
    } else {
      bus.takeSleepLock();
      if (bus.handlers_.woke) bus.handlers_.woke();
    }
    return 0;
  }

  static int onPrepareForShutdown(sd_bus_message* message, void* self, sd_bus_error*) {
    auto& bus = *static_cast<Bus*>(self);
    int start = 0;
    if (sd_bus_message_read(message, "b", &start) < 0) return 0;
    if (start && bus.handlers_.shutdownAnnounced) bus.handlers_.shutdownAnnounced();
    return 0;
  }

  void willSleep() {
    if (!handlers_.willSleep) {
      lock_->release();
      return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    handlers_.willSleep([lock = lock_, done] {
      if (!done->exchange(true)) lock->release();
    });
  }

  Logger logger_;
  Options options_;
  Handlers handlers_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* sleepSlot_ = nullptr;
  sd_bus_slot* shutdownSlot_ = nullptr;
  int stopFd_ = -1;
  std::shared_ptr<SleepLock> lock_ = std::make_shared<SleepLock>();
};

LoginManagerPower::LoginManagerPower(Logger logger, Options options)
    : logger_(std::move(logger)), options_(std::move(options)) {}

LoginManagerPower::~LoginManagerPower() { stop(); }

bool LoginManagerPower::start(Handlers handlers) {
  if (bus_) return false;
  auto bus = std::make_unique<Bus>(logger_, options_, std::move(handlers));
  if (!bus->open()) return false;
  bus_ = std::move(bus);
  thread_ = std::thread([bus = bus_.get()] { bus->run(); });
  return true;
}

void LoginManagerPower::stop() {
  if (!bus_) return;
  bus_->signalStop();
  if (thread_.joinable()) thread_.join();
  bus_.reset();
}

bool LoginManagerPower::holdsSleepLock() const { return bus_ && bus_->holdsSleepLock(); }

}  // namespace platform::power
