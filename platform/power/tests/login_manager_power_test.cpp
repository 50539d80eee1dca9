// The power notices against a private message bus with a stand-in login manager on it: the test
// starts its own dbus-daemon, owns the login manager's name there, hands out delay locks as pipe
// ends and sends the sleep and shutdown signals.

#include "platform/power/login_manager_power.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/testing/memory_sink.hpp"

extern char** environ;

namespace platform::power {
namespace {

using namespace std::chrono_literals;

// Waits up to two seconds for `ready`.
template <class Ready>
bool eventually(Ready ready) {
  for (int i = 0; i < 200; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(10ms);
  }
  return ready();
}

// A dbus-daemon of the test's own, listening on a socket in a temporary folder.
class PrivateBus {
 public:
  PrivateBus() {
    folder_ = std::filesystem::temp_directory_path() /
              ("marvane-power-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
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
  std::string address() const { return "unix:path=" + (folder_ / "bus").string(); }
  bool running() const { return pid_ > 0 && std::filesystem::exists(folder_ / "bus"); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path folder_;
  pid_t pid_ = -1;
};

// Owns "org.freedesktop.login1" on the private bus and answers Inhibit with the write end of a
// pipe; the lock counts as released when the read end sees the end of the pipe.
class StandInLoginManager {
 public:
  explicit StandInLoginManager(const std::string& address) {
    sd_bus_new(&bus_);
    sd_bus_set_address(bus_, address.c_str());
    sd_bus_set_bus_client(bus_, 1);
    started_ = sd_bus_start(bus_) >= 0 &&
               sd_bus_add_object_vtable(bus_, &slot_, "/org/freedesktop/login1",
                                        "org.freedesktop.login1.Manager", kVtable, this) >= 0 &&
               sd_bus_request_name(bus_, "org.freedesktop.login1", 0) >= 0;
    if (started_) thread_ = std::thread([this] { loop(); });
  }
  ~StandInLoginManager() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    for (const int fd : readEnds_) ::close(fd);
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
  }

  bool started() const { return started_; }

  int locksGiven() {
    std::lock_guard guard(mutex_);
    return static_cast<int>(readEnds_.size());
  }
  std::string lastWhat() {
    std::lock_guard guard(mutex_);
    return lastWhat_ + "/" + lastMode_;
  }
  // Whether the n-th lock given is still held by the client.
  bool lockHeld(int n) {
    std::lock_guard guard(mutex_);
    pollfd p{readEnds_.at(static_cast<std::size_t>(n)), POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

  void emit(const char* member, bool value) {
    std::lock_guard guard(busMutex_);
    sd_bus_emit_signal(bus_, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", member,
                       "b", value ? 1 : 0);
    sd_bus_flush(bus_);
  }

 private:
  static int inhibit(sd_bus_message* call, void* self, sd_bus_error*) {
    auto& manager = *static_cast<StandInLoginManager*>(self);
    const char *what = nullptr, *who = nullptr, *why = nullptr, *mode = nullptr;
    if (sd_bus_message_read(call, "ssss", &what, &who, &why, &mode) < 0) return -EINVAL;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -errno;
    {
      std::lock_guard guard(manager.mutex_);
      manager.readEnds_.push_back(ends[0]);
      manager.lastWhat_ = what;
      manager.lastMode_ = mode;
    }
    const int r = sd_bus_reply_method_return(call, "h", ends[1]);
    ::close(ends[1]);
    return r;
  }

  void loop() {
    while (!stopping_) {
      int r;
      {
        std::lock_guard guard(busMutex_);
        r = sd_bus_process(bus_, nullptr);
      }
      if (r < 0) return;
      if (r == 0) {
        pollfd p{sd_bus_get_fd(bus_), POLLIN, 0};
        ::poll(&p, 1, 20);
      }
    }
  }

  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Inhibit", "ssss", "h", &StandInLoginManager::inhibit,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("PrepareForSleep", "b", 0),
      SD_BUS_SIGNAL("PrepareForShutdown", "b", 0),
      SD_BUS_VTABLE_END,
  };

  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  bool started_ = false;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::mutex busMutex_;
  std::mutex mutex_;
  std::vector<int> readEnds_;
  std::string lastWhat_, lastMode_;
};

struct Seen {
  std::mutex mutex;
  int woke = 0;
  int shutdowns = 0;
  std::vector<std::function<void()>> allows;
};

class LoginManagerPowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
    std::lock_guard g(seen_.mutex);
    return r(seen_);
  }

  std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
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

  manager_.emit("PrepareForSleep", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.allows.size(); }) == 1; }));
  EXPECT_TRUE(manager_.lockHeld(0)) << "released before the handler allowed the sleep";

  auto allow = read([](Seen& s) { return s.allows[0]; });
  allow();
  EXPECT_FALSE(manager_.lockHeld(0));
  allow();  // a second call changes nothing

  manager_.emit("PrepareForSleep", false);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.woke; }) == 1; }));
  EXPECT_EQ(manager_.locksGiven(), 2);
  EXPECT_TRUE(manager_.lockHeld(1));
}

TEST_F(LoginManagerPowerTest, ReportsAnnouncedShutdownsOnly) {
  ASSERT_TRUE(power_.start(handlers()));
  manager_.emit("PrepareForShutdown", false);
  manager_.emit("PrepareForShutdown", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.shutdowns; }) == 1; }));
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(read([](Seen& s) { return s.shutdowns; }), 1);
}

TEST_F(LoginManagerPowerTest, AnAllowAfterStopIsHarmlessAndStopReleasesTheLock) {
  ASSERT_TRUE(power_.start(handlers()));
  EXPECT_FALSE(power_.start(handlers())) << "a second start while running";
  manager_.emit("PrepareForSleep", true);
  ASSERT_TRUE(eventually([&] { return read([](Seen& s) { return s.allows.size(); }) == 1; }));
  power_.stop();
  power_.stop();
  EXPECT_FALSE(manager_.lockHeld(0));
  read([](Seen& s) { return s.allows[0]; })();

  manager_.emit("PrepareForSleep", false);
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(read([](Seen& s) { return s.woke; }), 0) << "a handler ran after stop";
}

TEST(LoginManagerPowerNoBus, StartFailsAndSaysWhy) {
  auto sink = std::make_shared<MemorySink>();
  LoginManagerPower power(Logger(sink, "test", "power"),
                          {.busAddress = "unix:path=/nonexistent/marvane-bus"});
  EXPECT_FALSE(power.start({}));
  EXPECT_FALSE(power.holdsSleepLock());
  ASSERT_FALSE(sink->texts().empty());
  EXPECT_NE(sink->texts().back().find("no sleep and wake notices"), std::string::npos);
}

}  // namespace
}  // namespace platform::power
