#include "platform/desktop/apps_exit_watcher.hpp"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

namespace platform::desktop {
namespace {

// The epoll tag of the wake-up descriptor; watches count from 1.
constexpr std::uint64_t kWakeTag = 0;

fs::OwnedFd checkedDescriptor(int fd, const char* what) {
  if (fd < 0) throw std::system_error(errno, std::generic_category(), what);
  return fs::OwnedFd(fd);
}

}  // namespace

struct PidfdExitWatcher::Watch {
  std::function<void()> onExit;
  // Set once the callback may no longer start: cancelled, or handed over and run.
  std::atomic<bool> done{false};
};

// What the thread and the handles share; a handle may outlive the watcher.
struct PidfdExitWatcher::Registry {
  std::mutex mutex;
  fs::OwnedFd epoll;
  bool stopped = false;
  // Tagged by a number that is never reused, so an event read just before its descriptor was
  // closed and reopened for another watch is never taken for that one.
  std::uint64_t nextTag = kWakeTag + 1;
  struct Entry {
    fs::OwnedFd pidfd;
    std::shared_ptr<Watch> watch;
  };
  std::map<std::uint64_t, Entry> entries;

  // Takes the watch of a tag out of the epoll set; nothing when it is no longer there.
  std::shared_ptr<Watch> remove(std::uint64_t tag) {
    const auto found = entries.find(tag);
    if (found == entries.end()) return nullptr;
    ::epoll_ctl(epoll.get(), EPOLL_CTL_DEL, found->second.pidfd.get(), nullptr);
    auto watch = std::move(found->second.watch);
    entries.erase(found);
    return watch;
  }
};

class PidfdExitWatcher::Control final : public ExitWatchControl {
 public:
  Control(std::shared_ptr<Watch> watch, std::weak_ptr<Registry> registry, std::uint64_t tag)
      : watch_(std::move(watch)), registry_(std::move(registry)), tag_(tag) {}

  void cancel() override {
    watch_->done = true;
    if (const auto registry = registry_.lock()) {
      const std::lock_guard lock(registry->mutex);
      registry->remove(tag_);
    }
  }

 private:
  std::shared_ptr<Watch> watch_;
  std::weak_ptr<Registry> registry_;
  std::uint64_t tag_;
};

PidfdExitWatcher::PidfdExitWatcher(Executor& executor)
    : executor_(executor), registry_(std::make_shared<Registry>()) {
  registry_->epoll = checkedDescriptor(::epoll_create1(EPOLL_CLOEXEC), "epoll_create1");
  wake_ = checkedDescriptor(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "eventfd");
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = kWakeTag;
  if (::epoll_ctl(registry_->epoll.get(), EPOLL_CTL_ADD, wake_.get(), &event) != 0) {
    throw std::system_error(errno, std::generic_category(), "epoll_ctl");
  }
  thread_ = std::thread([this] { run(); });
}

PidfdExitWatcher::~PidfdExitWatcher() { stop(); }

void PidfdExitWatcher::stop() {
  const std::lock_guard stopLock(stopMutex_);
  {
    const std::lock_guard lock(registry_->mutex);
    registry_->stopped = true;
  }
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  // An eventfd write of 1 fails only on an overflowing counter, which one writer never reaches.
  [[maybe_unused]] const ssize_t written = ::write(wake_.get(), &one, sizeof one);
  thread_.join();
}

ExitWatch PidfdExitWatcher::watch(fs::OwnedFd pidfd, std::function<void()> onExit) {
  auto watch = std::make_shared<Watch>();
  watch->onExit = std::move(onExit);
  const std::lock_guard lock(registry_->mutex);
  if (registry_->stopped) return ExitWatch();
  const std::uint64_t tag = registry_->nextTag++;
  auto handle = ExitWatch(std::make_shared<Control>(watch, registry_, tag));
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.u64 = tag;
  if (!pidfd.valid() ||
      ::epoll_ctl(registry_->epoll.get(), EPOLL_CTL_ADD, pidfd.get(), &event) != 0) {
    // No process to wait for: it is gone.
    handOver(watch);
    return handle;
  }
  registry_->entries.emplace(tag, Registry::Entry{std::move(pidfd), std::move(watch)});
  return handle;
}

void PidfdExitWatcher::handOver(const std::shared_ptr<Watch>& watch) {
  executor_.post([watch] {
    if (!watch->done.exchange(true)) watch->onExit();
  });
}

void PidfdExitWatcher::run() {
  std::array<epoll_event, 16> events{};
  for (;;) {
    const int ready =
        ::epoll_wait(registry_->epoll.get(), events.data(), static_cast<int>(events.size()), -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;  // cannot wait any more; stop() still joins
    }
    const std::lock_guard lock(registry_->mutex);
    if (registry_->stopped) return;
    for (int index = 0; index < ready; ++index) {
      const std::uint64_t tag = events[static_cast<std::size_t>(index)].data.u64;
      if (tag == kWakeTag) return;
      if (auto watch = registry_->remove(tag)) handOver(watch);
    }
  }
}

}  // namespace platform::desktop
