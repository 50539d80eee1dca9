#pragma once

// An X server of a test's own (Xvfb), gone when the object or the test's process ends.
//
//   platform::fixtures::PrivateXServer x;
//   ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
//   ChildProcess window({helper}, {.environment = {{"DISPLAY", x.display()}}});

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/child_process.hpp"

namespace platform::fixtures {

class PrivateXServer {
 public:
  // `screen` is Xvfb's width x height x depth of its one screen.
  explicit PrivateXServer(const std::string& screen = "640x480x24") {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // The server writes its display number to this descriptor once it takes connections.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 screen, "-nolisten", "tcp"},
        ChildProcess::Options{.quiet = true});
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (server_->running() && std::chrono::steady_clock::now() < end &&
           number.find('\n') == std::string::npos) {
      if (::poll(&p, 1, 200) <= 0) continue;
      char buf[16];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') != std::string::npos) {
      display_ = ":" + number.substr(0, number.find('\n'));
    }
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // Whether Xvfb is installed: without it a test skips rather than fails.
  static bool installed() { return ::access("/usr/bin/Xvfb", X_OK) == 0; }

  // ":N", or empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

// The server of the test process. GTK keeps its connection to a display until the process
// ends, so the server outlives every test of the process: a suite that stopped its own
// would end the process with an I/O error at the next suite's first event.
inline PrivateXServer& sharedXServer() {
  static PrivateXServer server;
  return server;
}

}  // namespace platform::fixtures
