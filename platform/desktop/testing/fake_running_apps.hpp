#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/desktop/apps.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop {

// Processes a test starts and ends by hand. Exit watches run on the executor given, as the
// real ones do; hide, activate and quit are recorded and change nothing (a test ends a quit
// application itself when it wants it gone). Thread-safe.
class FakeRunningApps final : public RunningApps {
 public:
  explicit FakeRunningApps(Executor& executor) : executor_(executor) {}

  // A process starts (or, with the pid of one running, takes its place).
  void start(const RunningApp& app);
  // The process ends: it leaves the list and its exit watches are handed to the executor.
  void end(pid_t pid);

  std::vector<RunningApp> list() override;
  std::optional<RunningApp> find(pid_t pid) override;
  bool isTerminated(const RunningApp& app) override;
  ExitWatch watchExit(const RunningApp& app, std::function<void()> onExit) override;
  bool hide(const RunningApp& app) override;
  bool activate(const RunningApp& app) override;
  void quit(const RunningApp& app) override;

  // The pids asked to hide, come forward and quit, each in order.
  std::vector<pid_t> hidden() const;
  std::vector<pid_t> activated() const;
  std::vector<pid_t> quitAsked() const;

 private:
  struct Watch;
  class Control;
  void handOver(const std::shared_ptr<Watch>& watch);

  Executor& executor_;
  mutable std::mutex mutex_;
  std::map<pid_t, RunningApp> running_;
  std::multimap<pid_t, std::shared_ptr<Watch>> watches_;
  std::vector<pid_t> hidden_;
  std::vector<pid_t> activated_;
  std::vector<pid_t> quit_;
};

}  // namespace platform::desktop
