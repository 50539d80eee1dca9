#pragma once

// A program a test starts beside itself (a bus daemon, an X server, a small window): forked
// rather than spawned so that it gets SIGTERM when the test's process ends, even when a failed
// check aborts it, and ended with the object otherwise.
//
//   platform::fixtures::ChildProcess daemon({"dbus-daemon", "--nofork", "--config-file=" + conf},
//                                           {.environment = {{"DISPLAY", ":7"}}});
//   ASSERT_TRUE(daemon.running());

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::fixtures {

class ChildProcess {
 public:
  struct Options {
    // Set in the child's environment on top of the test's own.
    std::vector<std::pair<std::string, std::string>> environment = {};
    // Standard error to /dev/null: for programs that chat about what a test does not mind.
    bool quiet = false;
  };

  // Starts `arguments` (the program is searched on PATH); running() says whether it started.
  explicit ChildProcess(std::vector<std::string> arguments)
      : ChildProcess(std::move(arguments), {}) {}
  ChildProcess(std::vector<std::string> arguments, Options options) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ != 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
    if (options.quiet) {
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, 2);
    }
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ~ChildProcess() { stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }

  // Whether it started and has not ended.
  bool running() {
    if (pid_ <= 0) return false;
    if (::waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }

  // SIGTERM, and SIGKILL when it has not ended within two seconds. Idempotent.
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) != 0) {
        pid_ = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
};

}  // namespace platform::fixtures
