#pragma once

// The agent's main loop: an Executor on a GLib main context, the one GTK's windows run on,
// so that views, tasks and services post to the interface thread from any thread.
//
//   const auto stop = platform::StopSignals::block();   // first thing in main
//   ui::backends::GlibExecutor loop;                    // GLib's default context
//   ui::backends::GtkWindowHost windows(":0", options, renderer);
//   loop.stopOn(stop);                                  // SIGINT or SIGTERM ends run()
//   services.start(loop);                               // they post and schedule on it
//   loop.run();                                         // until stop() or a stop signal
//
// Timers run on the continuous clock (CLOCK_BOOTTIME, which counts time asleep): GLib's own
// timeouts use the monotonic clock, which stands still while the machine sleeps, so the
// loop waits on a timerfd of the boot clock instead. Tasks and timers run one at a time, on
// the thread that iterates the context: run(), or anything else that iterates it (GTK's own
// loop, GtkWindowHost::pump).
//
// stop() ends it: tasks already posted still run, timers and watches are cancelled, and
// anything posted or scheduled later is dropped; run() returns once the accepted tasks have
// run. join() waits for that; the destructor does both. Tasks accepted but never run (no
// loop ran after the stop) are dropped with the executor.

#include <csignal>
#include <functional>
#include <memory>

#include "platform/core/stop_signals.hpp"
#include "platform/queue/executor.hpp"

typedef struct _GMainContext GMainContext;

namespace ui::backends {

// What a file descriptor is ready for, as a set of bits.
enum class FdEvents : unsigned { readable = 1, writable = 2, hangup = 4, error = 8 };
inline FdEvents operator|(FdEvents a, FdEvents b) {
  return static_cast<FdEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool any(FdEvents set, FdEvents bits) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(bits)) != 0;
}

class GlibExecutor final : public platform::Executor {
 public:
  // Runs on `context`; null is GLib's default context, where GTK runs.
  explicit GlibExecutor(GMainContext* context = nullptr);
  ~GlibExecutor() override;
  GlibExecutor(const GlibExecutor&) = delete;
  GlibExecutor& operator=(const GlibExecutor&) = delete;

  void post(std::function<void()> task) override;
  platform::TimerHandle schedule(double delaySeconds, std::function<void()> task) override;
  platform::TimerHandle scheduleRepeating(double intervalSeconds,
                                          std::function<void()> task) override;
  // Whether the caller is the thread iterating the context now.
  bool isCurrent() const override;

  // Calls `ready` on the loop with what `fd` is ready for, each time it is ready for one
  // of `events` (hang-ups and errors are always reported), until the handle is cancelled
  // or the executor stops. The caller keeps the descriptor open while it is watched.
  platform::TimerHandle watch(int fd, FdEvents events, std::function<void(FdEvents)> ready);
  // Calls `received` on the loop with each of `signals` that arrives. The signals must be
  // blocked in every thread (as platform::StopSignals::block does), so that they wait for
  // the loop rather than ending the process.
  platform::TimerHandle onSignals(const sigset_t& signals, std::function<void(int)> received);
  // A stop signal ends the loop cleanly: the executor stops and run() returns once the
  // accepted tasks have run; stopSignal() tells which signal it was.
  void stopOn(const platform::StopSignals& signals);
  int stopSignal() const;

  // Iterates the context on the calling thread until the executor is stopped and the tasks
  // accepted before have run. Throws Failure(calledOnQueue) from a task of the loop.
  void run();
  // Safe from any thread, the loop's own included, and more than once.
  void stop();
  // Waits until the executor is stopped and run() (when it was called) has returned.
  // Throws Failure(calledOnQueue) from a task of the loop.
  void join();

 protected:
  // Throws Failure(stopped) once stopped. Waits for a loop to run the task.
  void runSync(const std::function<void()>& task) override;

 private:
  struct Impl;
  platform::TimerHandle startTimer(double delaySeconds, double intervalSeconds,
                                   std::function<void()> task);
  std::shared_ptr<Impl> impl_;
};

}  // namespace ui::backends
