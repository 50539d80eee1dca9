#pragma once

// The host's one event loop, on the program's main thread: it waits on
// standard input and on the tasks other threads hand it (the notification
// watcher posts its handlers here), and runs both one at a time, so the
// host's state is only ever touched on this thread.
//
//   MainLoop loop;
//   notifier.observe(name, loop, [&] { host.pushPolicy(); });
//   loop.run(STDIN_FILENO, [&] { readInput(); if (host.ended()) loop.stop(); });

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/fs/owned_fd.hpp"
#include "platform/queue/executor.hpp"

namespace nmh {

class MainLoop final : public platform::Executor {
 public:
  MainLoop();
  ~MainLoop() override;
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // Any thread. Dropped once the loop has stopped.
  void post(std::function<void()> task) override;
  platform::TimerHandle schedule(double delaySeconds, std::function<void()> task) override;
  platform::TimerHandle scheduleRepeating(double intervalSeconds,
                                          std::function<void()> task) override;
  bool isCurrent() const override;

  // Runs on the calling thread until stop(): calls `readable` whenever the
  // input descriptor can be read (or reports its end or an error), runs
  // posted tasks in order and due timers. Once per loop.
  void run(int input, const std::function<void()>& readable);

  // Ends run() after the handler or task under way; later posts are
  // dropped. Any thread, more than once.
  void stop();

 protected:
  void runSync(const std::function<void()>& task) override;

 private:
  struct Timer;
  platform::TimerHandle startTimer(double delaySeconds, double intervalSeconds,
                                   std::function<void()> task);
  void wake();
  void drainWake();
  bool runTasks();
  bool runDueTimers();
  int pollTimeout() const;

  platform::fs::OwnedFd wakeFd_;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::shared_ptr<Timer>> timers_;
  bool stopped_ = false;
  std::thread::id runner_;
};

}  // namespace nmh
