#pragma once

// How a program ends on SIGINT or SIGTERM: the signals are blocked in the main thread before any
// other thread starts, so every thread inherits the mask and only the main thread's sigwait takes
// them; SIGPIPE is ignored, so a peer that goes away mid-write never ends the process.
//
//   const auto stop = platform::StopSignals::block();   // first thing in main
//   ...start the program's threads...
//   const int signal = stop.wait();

#include <pthread.h>
#include <signal.h>

namespace platform {

class StopSignals {
 public:
  static StopSignals block() {
    StopSignals stop;
    sigemptyset(&stop.set_);
    sigaddset(&stop.set_, SIGINT);
    sigaddset(&stop.set_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop.set_, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    return stop;
  }

  // Waits for one of the stop signals; the one taken.
  int wait() const {
    int signal = 0;
    sigwait(&set_, &signal);
    return signal;
  }

  // The stop signals, for a loop that waits for them alongside other work (a signalfd).
  const sigset_t& signals() const { return set_; }

 private:
  StopSignals() = default;
  sigset_t set_{};
};

}  // namespace platform
