#pragma once

// A D-Bus message bus of a test's own: a dbus-daemon listening on a socket in a temporary folder,
// ended and removed with the object (and with the test's process). Services of the test (a
// stand-in login manager, a notification server) and the code under test meet on it by its
// address.
//
//   platform::fixtures::PrivateBus bus;
//   ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
//   LoginManagerPower power(logger, {.busAddress = bus.address()});

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/child_process.hpp"

namespace platform::fixtures {

// Waits up to two seconds for `ready`.
template <class Ready>
bool eventually(Ready ready) {
  for (int i = 0; i < 200; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ready();
}

class PrivateBus {
 public:
  struct Options {
    // Folders of service files the bus starts services from when they are first asked for.
    std::vector<std::string> serviceFolders = {};
  };

  PrivateBus() : PrivateBus(Options{}) {}
  explicit PrivateBus(const Options& options) {
    folder_ = std::filesystem::temp_directory_path() /
              ("marvane-bus-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    const auto config = folder_ / "bus.conf";
    std::ofstream out(config);
    out << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\" "
           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type><listen>unix:path="
        << (folder_ / "bus").string() << "</listen><auth>EXTERNAL</auth>";
    for (const auto& serviceFolder : options.serviceFolders) {
      out << "<servicedir>" << serviceFolder << "</servicedir>";
    }
    out << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    out.close();
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--nofork", "--nopidfile",
                                 "--config-file=" + config.string()},
        ChildProcess::Options{.quiet = true});
    // The socket's file appears when the daemon binds it, a moment before it listens.
    eventually([&] { return accepts(); });
  }
  ~PrivateBus() {
    daemon_.reset();
    std::filesystem::remove_all(folder_);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Whether dbus-daemon is installed: without it a test skips rather than fails.
  static bool installed() {
    return ::access("/usr/bin/dbus-daemon", X_OK) == 0 || ::access("/bin/dbus-daemon", X_OK) == 0;
  }

  std::string address() const { return "unix:path=" + (folder_ / "bus").string(); }
  bool running() const { return daemon_->running() && accepts(); }

 private:
  // Whether the daemon takes connections on its socket.
  bool accepts() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder_ / "bus").string();
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
  }

  static inline int counter_ = 0;
  std::filesystem::path folder_;
  std::unique_ptr<ChildProcess> daemon_;
};

}  // namespace platform::fixtures
