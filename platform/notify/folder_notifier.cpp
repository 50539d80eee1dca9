#include "platform/notify/folder_notifier.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace platform::notify {

namespace {

// A count file never holds more than a 64-bit number.
constexpr std::size_t kMaxCountSize = 32;

std::uint64_t countIn(const std::filesystem::path& file) {
  const auto bytes = fs::readFileIfPresent(file, {.maxSize = kMaxCountSize});
  // A file of another form is replaced by a fresh count.
  if (!bytes || !*bytes) return 0;
  const std::string text = toString(**bytes);
  std::uint64_t count = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
  return count;
}

}  // namespace

NotifyFolder NotifyFolder::system(const Paths& paths) {
  return NotifyFolder{.path = paths.notificationsFolder(), .owner = 0, .mode = 01777};
}

NotifyFolder NotifyFolder::user(const Paths& paths) {
  return NotifyFolder{
      .path = paths.userNotificationsFolder(), .owner = paths.user().uid, .mode = 0700};
}

void prepare(const NotifyFolder& folder) {
  fs::settleFolder(folder.path,
                   {.mode = folder.mode, .owner = folder.owner, .group = std::nullopt});
}

bool isTrusted(const NotifyFolder& folder) {
  const auto found = fs::statNoFollow(folder.path);
  if (!found) return false;
  const auto& status = *found;
  if (!status || status->type != fs::FileType::directory) return false;
  if (status->owner != folder.owner) return false;
  const bool writableByOthers = (status->mode & 0022) != 0;
  return !writableByOthers || (status->mode & S_ISVTX) != 0;
}

struct FolderNotifier::Registration {
  Registration(std::string name, Executor& queue, Handler handler)
      : name(std::move(name)), queue(queue), handler(std::move(handler)) {}

  // Hands one run to the queue unless one is waiting there already; the
  // handler reads the whole state again, so the posts in between need no
  // run of their own.
  static void fire(const std::shared_ptr<Registration>& registration) {
    if (!registration->active.load()) return;
    if (registration->pending.exchange(true)) return;
    registration->queue.post([registration] {
      registration->pending.store(false);
      if (registration->active.load()) registration->handler();
    });
  }

  const std::string name;
  Executor& queue;
  const Handler handler;
  std::atomic<bool> active{true};
  std::atomic<bool> pending{false};
};

FolderNotifier::FolderNotifier(NotifyFolder folder) : folder_(std::move(folder)) {}

FolderNotifier::~FolderNotifier() { stop(); }

bool FolderNotifier::ready() {
  {
    const std::lock_guard lock(mutex_);
    if (!settled_ && ::geteuid() == folder_.owner) {
      try {
        prepare(folder_);
        settled_ = true;
      } catch (const fs::FsError&) {
        // Not ours to make after all (a link, a file); the trust test decides.
      }
    }
  }
  return isTrusted(folder_);
}

void FolderNotifier::post(std::string_view name) {
  if (!isValidNotificationName(name) || !ready()) return;
  const std::filesystem::path file = folder_.path / name;
  const std::uint64_t count = countIn(file);
  const std::uint64_t next = count == std::numeric_limits<std::uint64_t>::max() ? 1 : count + 1;
  try {
    fs::writeFileAtomically(file, toBytes(std::to_string(next)), {.mode = 0644});
  } catch (const fs::FsError&) {
    // Posting never fails visibly; the observers read their files at start.
  }
}

std::int32_t FolderNotifier::observe(std::string_view name, Executor& queue, Handler handler) {
  if (!isValidNotificationName(name) || !handler || !ready()) return 0;
  const std::lock_guard lock(mutex_);
  if (stopped_ || nextToken_ == std::numeric_limits<std::int32_t>::max()) return 0;
  if (!watcher_) {
    try {
      watcher_ = std::make_unique<fs::FolderWatcher>(
          folder_.path, [this](const std::string& changed) { deliver(changed); });
    } catch (const fs::FsError&) {
      return 0;
    }
  }
  const std::int32_t token = nextToken_++;
  registrations_.emplace(
      token, std::make_shared<Registration>(std::string(name), queue, std::move(handler)));
  return token;
}

void FolderNotifier::cancel(std::int32_t token) {
  const std::lock_guard lock(mutex_);
  const auto it = registrations_.find(token);
  if (it == registrations_.end()) return;
  it->second->active.store(false);
  registrations_.erase(it);
}

void FolderNotifier::stop() {
  std::unique_ptr<fs::FolderWatcher> watcher;
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    watcher = std::move(watcher_);
  }
  // Joined outside the lock: the watcher's thread takes it to deliver.
  if (watcher) watcher->stop();
  const std::lock_guard lock(mutex_);
  for (auto& [token, registration] : registrations_) registration->active.store(false);
  registrations_.clear();
}

void FolderNotifier::deliver(const std::string& name) {
  std::vector<std::shared_ptr<Registration>> woken;
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [token, registration] : registrations_) {
      // An empty name means the kernel lost events: wake everyone.
      if (name.empty() || registration->name == name) woken.push_back(registration);
    }
  }
  for (const auto& registration : woken) Registration::fire(registration);
}

}  // namespace platform::notify
