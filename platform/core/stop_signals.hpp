#pragma once

// How a program ends on a stop signal (SIGINT, SIGTERM, and the others whose default would end
// it: SIGHUP, SIGUSR1, SIGUSR2, SIGALRM): the signals are blocked in the main thread before any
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
  // Every signal whose default would end the process quietly is a stop signal: a program that
  // may refuse to stop (the agent under the Uninstall lock) refuses them all alike, and one that
  // stops does so cleanly whichever it got. SIGHUP matters most: a service manager counts its
  // default end (status 129) as a clean exit and would not start the program again.
  static StopSignals block() {
    StopSignals stop;
    sigemptyset(&stop.set_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM}) {
      sigaddset(&stop.set_, signal);
    }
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
