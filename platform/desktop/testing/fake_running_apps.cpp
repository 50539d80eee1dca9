/*
 * Keeps running processes and exit watches in two tables by pid under one mutex. watchExit() files
 * a watch; end() takes out those of its pid and posts them to the executor, where the callback
 * runs. A done flag shared by the watch and its handle decides between cancelling and calling.
 */
#include "platform/desktop/testing/fake_running_apps.hpp"

#include <atomic>

namespace platform::desktop {

struct FakeRunningApps::Watch {
  std::function<void()> onExit;
  std::atomic<bool> done{false};
};

class FakeRunningApps::Control final : public ExitWatchControl {
 public:
  explicit Control(std::shared_ptr<Watch> watch) : watch_(std::move(watch)) {}
  // A task already posted still runs, but finds the flag set and skips the callback.
  void cancel() override { watch_->done = true; }

 private:
  std::shared_ptr<Watch> watch_;
};

void FakeRunningApps::handOver(const std::shared_ptr<Watch>& watch) {
  executor_.post([watch] {
    // The exchange claims the watch in one step, so a cancel that came first wins.
    if (!watch->done.exchange(true)) watch->onExit();
  });
}

void FakeRunningApps::start(const RunningApp& app) {
  // Called before locking, because end() takes the same non-recursive mutex. Watches on the
  // process being replaced are handed over here.
  end(app.pid);
  const std::lock_guard lock(mutex_);
  running_[app.pid] = app;
}

void FakeRunningApps::end(pid_t pid) {
  const std::lock_guard lock(mutex_);
  if (running_.erase(pid) == 0) return;
  const auto [first, last] = watches_.equal_range(pid);
  for (auto at = first; at != last; ++at) handOver(at->second);
  watches_.erase(first, last);
}

std::vector<RunningApp> FakeRunningApps::list() {
  const std::lock_guard lock(mutex_);
  std::vector<RunningApp> apps;
  for (const auto& [pid, app] : running_) apps.push_back(app);
  return apps;
}

std::optional<RunningApp> FakeRunningApps::find(pid_t pid) {
  const std::lock_guard lock(mutex_);
  const auto found = running_.find(pid);
  if (found == running_.end()) return std::nullopt;
  return found->second;
}

bool FakeRunningApps::isTerminated(const RunningApp& app) {
  const auto now = find(app.pid);
  // A reused pid is told apart by its start: pid 7 with ticks 200 means that pid 7 with ticks 100
  // has ended.
  return !now || now->startTicks != app.startTicks;
}

ExitWatch FakeRunningApps::watchExit(const RunningApp& app, std::function<void()> onExit) {
  auto watch = std::make_shared<Watch>();
  watch->onExit = std::move(onExit);
  ExitWatch handle(std::make_shared<Control>(watch));
  // For a process already gone the callback is posted, not called here, so it still runs on the
  // executor.
  if (isTerminated(app)) {
    handOver(watch);
    return handle;
  }
  const std::lock_guard lock(mutex_);
  watches_.emplace(app.pid, std::move(watch));
  return handle;
}

bool FakeRunningApps::hide(const RunningApp& app) {
  const std::lock_guard lock(mutex_);
  hidden_.push_back(app.pid);
  return running_.contains(app.pid);
}

bool FakeRunningApps::activate(const RunningApp& app) {
  const std::lock_guard lock(mutex_);
  activated_.push_back(app.pid);
  return running_.contains(app.pid);
}

void FakeRunningApps::quit(const RunningApp& app) {
  const std::lock_guard lock(mutex_);
  quit_.push_back(app.pid);
}

std::vector<pid_t> FakeRunningApps::hidden() const {
  const std::lock_guard lock(mutex_);
  return hidden_;
}

std::vector<pid_t> FakeRunningApps::activated() const {
  const std::lock_guard lock(mutex_);
  return activated_;
}

std::vector<pid_t> FakeRunningApps::quitAsked() const {
  const std::lock_guard lock(mutex_);
  return quit_;
}

}  // namespace platform::desktop
