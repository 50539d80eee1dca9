#include "platform/dbus/bus_connection.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace platform::dbus {

std::string errorText(int negativeErrno) { return std::strerror(-negativeErrno); }

namespace {

// The address of the bus when the caller names none. The system bus is always at its fixed
// path, whatever the environment says: its login manager announces the session's end, and a
// person could otherwise point a program at a bus of their own. The session bus is the one the
// environment names, read as any program reads it (sd-bus reads it only outside the kernel's
// secure mode, in which our sealed programs start, set-group-id).
std::string defaultAddress(Bus which) {
  if (which == Bus::system) return std::string(kSystemBusAddress);
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return named != nullptr ? named : "";
}

int connectToAddress(const Endpoint& endpoint, sd_bus** bus) {
  const std::string address =
      endpoint.address.empty() ? defaultAddress(endpoint.bus) : endpoint.address;
  if (address.empty()) {
    return endpoint.bus == Bus::system ? sd_bus_open_system(bus) : sd_bus_open_user(bus);
  }
  int r = sd_bus_new(bus);
  if (r < 0) return r;
  if ((r = sd_bus_set_address(*bus, address.c_str())) < 0) return r;
  if ((r = sd_bus_set_bus_client(*bus, 1)) < 0) return r;
  return sd_bus_start(*bus);
}

int connectTo(const Endpoint& endpoint, sd_bus** bus) {
  int r = connectToAddress(endpoint, bus);
  if (r >= 0 && endpoint.callTimeoutSeconds > 0) {
    r = sd_bus_set_method_call_timeout(
        *bus, static_cast<std::uint64_t>(endpoint.callTimeoutSeconds * 1e6));
  }
  return r;
}

// Milliseconds until the bus's own deadline (a pending call's time-out), -1 for none.
int millisecondsToDeadline(sd_bus* bus) {
  std::uint64_t until = 0;
  if (sd_bus_get_timeout(bus, &until) < 0 || until == UINT64_MAX) return -1;
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t nowUs = static_cast<std::uint64_t>(now.tv_sec) * 1000000 +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000;
  return until <= nowUs ? 0 : static_cast<int>((until - nowUs + 999) / 1000);
}

}  // namespace

Outcome<std::unique_ptr<BusConnection>, std::string> BusConnection::open(const Endpoint& endpoint) {
  const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) return Failure{"eventfd: " + errorText(-errno)};
  sd_bus* bus = nullptr;
  const int r = connectTo(endpoint, &bus);
  if (r < 0) {
    sd_bus_unref(bus);
    ::close(wakeFd);
    return Failure{"connecting to the bus: " + errorText(r)};
  }
  return std::unique_ptr<BusConnection>(new BusConnection(bus, wakeFd));
}

BusConnection::BusConnection(sd_bus* bus, int wakeFd) : bus_(bus), wakeFd_(wakeFd) {}

BusConnection::~BusConnection() {
  stop();
  sd_bus_flush_close_unref(bus_);
  ::close(wakeFd_);
}

bool BusConnection::start(std::function<void(const std::string& why)> failed) {
  if (thread_.joinable()) return false;
  failed_ = std::move(failed);
  thread_ = std::thread([this] { run(); });
  return true;
}

void BusConnection::stop() {
  stopping_ = true;
  wake();
  if (thread_.joinable()) thread_.join();
}

void BusConnection::run() {
  while (!stopping_) {
    int r;
    {
      std::lock_guard guard(mutex_);
      r = sd_bus_process(bus_, nullptr);
    }
    if (r < 0) {
      if (failed_) failed_(errorText(r));
      return;
    }
    if (r > 0) continue;
    if (!waitForWork()) return;
  }
}

// Waits for bus traffic, the bus's own deadline or a wake; false once stopping.
bool BusConnection::waitForWork() {
  pollfd fds[2] = {{-1, 0, 0}, {wakeFd_, POLLIN, 0}};
  int timeoutMs = -1;
  {
    std::lock_guard guard(mutex_);
    fds[0] = {sd_bus_get_fd(bus_), static_cast<short>(sd_bus_get_events(bus_)), 0};
    timeoutMs = millisecondsToDeadline(bus_);
  }
  const int r = ::poll(fds, 2, timeoutMs);
  if (r < 0 && errno != EINTR) return false;
  if (fds[1].revents & POLLIN) {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(wakeFd_, &count, sizeof count);
  }
  return !stopping_;
}

void BusConnection::wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
}

}  // namespace platform::dbus
