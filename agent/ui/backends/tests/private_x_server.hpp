#pragma once

// An X server of a test's own (Xvfb), gone when the test's process ends, and a person
// who clicks and types on it through the server's test extension.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef KeyPress
#undef None
#undef Bool

namespace ui::backends::xtest {

// Forked rather than spawned so that the server dies with the test, even when a failed
// check aborts it; the server says its display number once it takes connections.
class PrivateXServer {
 public:
  PrivateXServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd,          "-screen",
                                  "0",    "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Forked rather than spawned so that the server dies with the test, even when a
    // failed check aborts it.
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 2);
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (pid_ > 0 && std::chrono::steady_clock::now() < end &&
           number.find('\n') == std::string::npos) {
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') != std::string::npos)
      display_ = ":" + number.substr(0, number.find('\n'));
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The server of the test process. GTK keeps its connection to a display until the process
// ends, so the server outlives every test of the process: a suite that stopped its own
// would end the process with an I/O error at the next suite's first event.
inline PrivateXServer& sharedXServer() {
  static PrivateXServer server;
  return server;
}

// Input as a person makes it: the server's test extension moves the pointer, presses
// buttons and keys, and the server delivers them to the window under the pointer or with
// the keyboard.
class Person {
 public:
  explicit Person(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Person() {
    if (d_) XCloseDisplay(d_);
  }
  Person(const Person&) = delete;
  Person& operator=(const Person&) = delete;
  bool ready() const { return d_ != nullptr; }
  void click(Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    XTestFakeButtonEvent(d_, 1, True, 0);
    XTestFakeButtonEvent(d_, 1, False, 0);
    XFlush(d_);
  }
  void key(KeySym key) {
    const unsigned k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XFlush(d_);
  }
  void chord(KeySym modifier, KeySym key) {
    const unsigned m = XKeysymToKeycode(d_, modifier), k = XKeysymToKeycode(d_, key);
    XTestFakeKeyEvent(d_, m, True, 0);
    XTestFakeKeyEvent(d_, k, True, 0);
    XTestFakeKeyEvent(d_, k, False, 0);
    XTestFakeKeyEvent(d_, m, False, 0);
    XFlush(d_);
  }

 private:
  Display* d_;
};

}  // namespace ui::backends::xtest
