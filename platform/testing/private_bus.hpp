#pragma once

// A D-Bus message bus of a test's own: a dbus-daemon listening on a socket in a temporary folder,
// ended and removed with the object. Services of the test (a stand-in login manager, a
// notification server) and the code under test meet on it by its address.
//
//   platform::fixtures::PrivateBus bus;
//   ASSERT_TRUE(bus.running()) << "dbus-daemon did not start";
//   LoginManagerPower power(logger, {.busAddress = bus.address()});

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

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
  PrivateBus() {
    folder_ = std::filesystem::temp_directory_path() /
              ("marvane-bus-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    const auto config = folder_ / "bus.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus "
                             "Configuration 1.0//EN\" "
                             "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig><type>session</type><listen>unix:path="
                          << (folder_ / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    std::vector<std::string> args = {"dbus-daemon", "--nofork", "--nopidfile",
                                     "--config-file=" + config.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&pid_, "dbus-daemon", nullptr, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    eventually([&] { return std::filesystem::exists(folder_ / "bus"); });
  }
  ~PrivateBus() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Whether dbus-daemon is installed: without it a test skips rather than fails.
  static bool installed() {
    return ::access("/usr/bin/dbus-daemon", X_OK) == 0 || ::access("/bin/dbus-daemon", X_OK) == 0;
  }

  std::string address() const { return "unix:path=" + (folder_ / "bus").string(); }
  bool running() const { return pid_ > 0 && std::filesystem::exists(folder_ / "bus"); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

}  // namespace platform::fixtures
