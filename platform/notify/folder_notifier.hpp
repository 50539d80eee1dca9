#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/fs/folder_watcher.hpp"
#include "platform/notify/notifier.hpp"
#include "platform/paths/paths.hpp"

namespace platform::notify {

// A folder of notifications and who must own it.
struct NotifyFolder {
  std::filesystem::path path;
  uid_t owner = 0;      // the folder is trusted only when this user owns it
  mode_t mode = 01777;  // the mode its owner gives it

  // The notifications that reach every process of the machine, across users
  // and privilege levels. Root makes the folder; it is writable by everyone
  // with the sticky bit (as /tmp is), so any program can post while nobody
  // can replace or remove another user's files in it.
  static NotifyFolder system(const Paths& paths);
  // The notifications that reach the processes of this user alone: the
  // user's own folder, mode 0700.
  static NotifyFolder user(const Paths& paths);
};

// Makes the folder when it is missing (with missing parents) and sets its
// owner and mode; a folder that was changed is repaired. Only its owner
// (root for the system folder) can do it. A link at the path is refused.
// Throws fs::FsError.
void prepare(const NotifyFolder& folder);

// Whether the folder at its path can be trusted: a real folder, not a link,
// owned by its owner, and with the sticky bit whenever group or others may
// write it. Reads the disk; false when it is missing.
bool isTrusted(const NotifyFolder& folder);

// Notifications as files. A name maps to the file of that name in the
// folder; posting bumps it atomically (its count is written to a new file
// that is renamed over it), so each post shows as one change of the name.
// Observers watch the folder with inotify; their handlers run on their own
// queues. A process that runs as the folder's owner makes and settles the
// folder on its first post or observe; every other process only uses a
// folder that is trusted, and posts or watches nothing otherwise.
//
// Several posts of one name before its handler starts give one run. A
// folder that is removed and made again is not watched again.
class FolderNotifier final : public Notifier {
 public:
  explicit FolderNotifier(NotifyFolder folder);
  ~FolderNotifier() override;
  FolderNotifier(const FolderNotifier&) = delete;
  FolderNotifier& operator=(const FolderNotifier&) = delete;

  const NotifyFolder& folder() const { return folder_; }

  void post(std::string_view name) override;
  std::int32_t observe(std::string_view name, Executor& queue, Handler handler) override;
  void cancel(std::int32_t token) override;

  // Stops watching and joins the watcher's thread: no handler is handed to a
  // queue after this returns, and later observe calls give 0. Idempotent;
  // not from a handler.
  void stop();

 private:
  struct Registration;

  bool ready();
  void deliver(const std::string& name);

  const NotifyFolder folder_;
  std::mutex mutex_;
  std::map<std::int32_t, std::shared_ptr<Registration>> registrations_;
  std::int32_t nextToken_ = 1;
  bool settled_ = false;
  bool stopped_ = false;
  std::unique_ptr<fs::FolderWatcher> watcher_;
};

}  // namespace platform::notify
