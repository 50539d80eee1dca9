#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform::fs {

// Watches one folder with inotify and calls back with the name of each file
// created, changed (closed after writing), moved in or out, or deleted. The
// atomic writer's temporary files are skipped, so a file written atomically
// shows up once under its own name. An empty name means events were lost
// (the kernel's queue overflowed): the folder should be read again whole.
//
// The callback runs on the watcher's own thread, one call at a time; it must
// not throw and must not call stop() or destroy the watcher. stop() (or the
// destructor) wakes the thread and joins it.
class FolderWatcher {
 public:
  using Callback = std::function<void(const std::string& name)>;

  // Starts watching; throws FsError when the folder cannot be watched.
  FolderWatcher(const std::filesystem::path& folder, Callback onChange);
  ~FolderWatcher();
  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // Stops and joins the thread; no callback runs after it returns. Idempotent.
  void stop();

 private:
  void run();
  void deliver(const char* buffer, std::size_t size);

  Callback onChange_;
  int inotifyFd_ = -1;
  int wakeFd_ = -1;
  std::mutex stopMutex_;
  std::thread thread_;
};

}  // namespace platform::fs
