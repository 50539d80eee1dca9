#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/desktop/apps.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop {

// Watches processes for their end through their pidfds (which become readable when the
// process exits): one thread waits on all of them with epoll and hands each end to the
// executor, where the callback runs. The thread lives from construction to stop(), which
// joins it; no callback is handed over after stop() returns.
//
// Whoever opens the pidfd decides which process it names: a caller pins a pid it read with
// its start time (platform/xpc/process_pin.hpp), a launcher opens its own child's.
class PidfdExitWatcher {
 public:
  // Throws std::system_error when the kernel gives no epoll or eventfd descriptor.
  explicit PidfdExitWatcher(Executor& executor);
  ~PidfdExitWatcher();
  PidfdExitWatcher(const PidfdExitWatcher&) = delete;
  PidfdExitWatcher& operator=(const PidfdExitWatcher&) = delete;

  // Calls onExit once on the executor when the process of `pidfd` ends; soon when it already
  // has, and for an invalid pidfd, which stands for a process that is gone. An empty handle
  // once stopped, and the callback then never runs. Any thread.
  ExitWatch watch(fs::OwnedFd pidfd, std::function<void()> onExit);

  // Wakes the thread and joins it. Idempotent; not from a callback.
  void stop();

 private:
  struct Watch;
  struct Registry;
  class Control;

  void run();
  void handOver(const std::shared_ptr<Watch>& watch);

  Executor& executor_;
  std::shared_ptr<Registry> registry_;
  fs::OwnedFd wake_;
  std::mutex stopMutex_;
  std::thread thread_;
};

}  // namespace platform::desktop
