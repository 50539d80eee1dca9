/*
 * Runs a real FolderWatcher on temporary folders and checks which names reach its callback.
 * Recorder gathers the names under a mutex, as they may arrive from another thread, and lets a
 * test wait for one instead of sleeping. Once the watcher is stopped, the collected names are
 * compared as a whole.
 */
#include "platform/fs/folder_watcher.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace platform::fs {
namespace {

using testing::TemporaryFolder;

// Collects the names the watcher reports and lets the test wait for one.
class Recorder {
 public:
  // The callback keeps a pointer to this recorder, so declare the recorder before the watcher: it
  // is then destroyed after it.
  FolderWatcher::Callback callback() {
    return [this](const std::string& name) {
      const std::lock_guard lock(mutex_);
      names_.push_back(name);
      changed_.notify_all();
    };
  }

  // Waits (bounded) until the name has been reported.
  bool waitFor(const std::string& name) {
    // The names so far are checked before waiting, so an early report is not missed. A report is
    // not used up either: a second wait for the same name returns at once.
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] {
      return std::find(names_.begin(), names_.end(), name) != names_.end();
    });
  }

  std::vector<std::string> names() {
    const std::lock_guard lock(mutex_);
    return names_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> names_;
};

TEST(FolderWatcher, ReportsFilesWrittenMovedInAndRemoved) {
  TemporaryFolder folder;
  createFolder(folder / "watched");
  Recorder recorder;
  FolderWatcher watcher(folder / "watched", recorder.callback());

  writeFileAtomically(folder / "watched" / "policy.json", toBytes("{}"));
  ASSERT_TRUE(recorder.waitFor("policy.json"));

  writeFileAtomically(folder / "outside", toBytes("x"));
  std::filesystem::rename(folder / "outside", folder / "watched" / "moved-in");
  ASSERT_TRUE(recorder.waitFor("moved-in"));

  removeFile(folder / "watched" / "policy.json");
  // Waiting for "policy.json" again would succeed on its first report, so a later write serves as
  // the sign that the removal has been handled.
  writeFileAtomically(folder / "watched" / "last", toBytes("x"));
  ASSERT_TRUE(recorder.waitFor("last"));
  watcher.stop();

  const auto names = recorder.names();
  for (const std::string& name : names) {
    EXPECT_FALSE(isTemporaryFileName(name)) << name;
  }
  // The removal was reported before the later write.
  EXPECT_GE(std::count(names.begin(), names.end(), "policy.json"), 2);
  // Compared as sets, because one change may be reported more than once.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
            (std::set<std::string>{"policy.json", "moved-in", "last"}));
}

TEST(FolderWatcher, StopsCleanlyAndNoLongerCallsBack) {
  TemporaryFolder folder;
  Recorder recorder;
  FolderWatcher watcher(folder.path(), recorder.callback());
  watcher.stop();
  // A second stop must be harmless.
  watcher.stop();
  writeFileAtomically(folder / "after", toBytes("x"));
  EXPECT_TRUE(recorder.names().empty());
}

TEST(FolderWatcher, RefusesAFolderThatCannotBeWatched) {
  TemporaryFolder folder;
  writeFileAtomically(folder / "file", toBytes("x"));
  // Both refusals must come from the constructor, before a watcher exists.
  EXPECT_THROW(FolderWatcher(folder / "absent", [](const std::string&) {}), FsError);
  EXPECT_THROW(FolderWatcher(folder / "file", [](const std::string&) {}), FsError);
}

}  // namespace
}  // namespace platform::fs
