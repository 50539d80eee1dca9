/*
 * Checks MediaDisk on real files: what the first scan indexes and evicts, and how storing, hits,
 * removal and clearing change the byte total. A file enters in two steps: its bytes are written to
 * a path from stagingFile, then store files that path under a key. Other tests write files
 * straight into the folder before the cache exists, as an earlier process would have left them.
 * Eviction depends on when a file was last used, so the tests set write times or sleep between
 * uses.
 */
#include "agent/media/disk_cache.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "agent/media/media_keys.hpp"
#include "agent/media/tests/media_fixtures.hpp"

namespace MarvaneMedia {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each store needs its own staged file. The contents do not matter to these tests, only the size
// does.
fs::path staged(MediaDisk& disk, std::size_t bytes) {
  const fs::path file = disk.stagingFile();
  testing::writeBytes(file, platform::Bytes(bytes, 7));
  return file;
}

// A cached file of `bytes` bytes written before the cache starts, last used at `age` ago.
void leave(const fs::path& folder, std::string_view key, std::size_t bytes,
           std::chrono::seconds age) {
  const fs::path file = folder / MediaKey::file(key);
  testing::writeBytes(file, platform::Bytes(bytes, 1));
  // Set after the write, because writing the file would move its time back to now.
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

TEST(MediaDiskTest, TheFirstScanEvictsTheOldestPastTheLimit) {
  testing::TempFolder folder;
  leave(folder.path(), "t1", 100, 300s);
  leave(folder.path(), "t2", 100, 200s);
  leave(folder.path(), "t3", 100, 100s);
  fs::create_directories(folder.path() / "sub");
  testing::writeBytes(folder.path() / ".hidden", platform::Bytes(500, 0));
  MediaDisk disk(folder.path(), 250);
  // The three files make 300 bytes against a limit of 250; dropping t1, the oldest, leaves 200.
  // The 500 bytes of .hidden are not counted, or more would have to go.
  EXPECT_EQ(disk.totalBytes(), 200);
  EXPECT_FALSE(disk.file("t1"));
  EXPECT_FALSE(fs::exists(folder.path() / MediaKey::file("t1")));
  EXPECT_TRUE(disk.file("t2"));
  EXPECT_TRUE(disk.file("t3"));
  EXPECT_TRUE(fs::exists(folder.path() / ".hidden"));  // never indexed nor evicted
  EXPECT_TRUE(fs::exists(folder.path() / "sub"));
}

TEST(MediaDiskTest, StoringKeepsTheNewFileEvenWhenItAloneIsTooLarge) {
  testing::TempFolder folder;
  MediaDisk disk(folder.path() / "cache", 250);
  disk.store(staged(disk, 100), "a");
  disk.store(staged(disk, 100), "b");
  // With c the total would be 100 + 100 + 300 = 500. Evicting a and b still leaves 300, over the
  // limit of 250, but the file just stored is spared so that the returned path is usable.
  const fs::path big = disk.store(staged(disk, 300), "c");
  EXPECT_EQ(disk.totalBytes(), 300);
  EXPECT_TRUE(fs::exists(big));
  EXPECT_FALSE(disk.file("a"));
  EXPECT_FALSE(disk.file("b"));
  // Replacing counts the new size only.
  disk.store(staged(disk, 50), "c");
  EXPECT_EQ(disk.totalBytes(), 50);
}

TEST(MediaDiskTest, AHitKeepsAFileAheadOfOlderOnesAcrossARestart) {
  testing::TempFolder folder;
  {
    MediaDisk disk(folder.path(), 1000);
    disk.store(staged(disk, 100), "old");
    // Keeps the two times of use apart, so that the order does not hang on the file system's clock
    // resolution.
    std::this_thread::sleep_for(20ms);
    disk.store(staged(disk, 100), "new");
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(disk.file("old"));  // used last now
  }
  // Holds 200 bytes against a limit of 150, so one file must go. The second object shares no
  // memory with the first, so the hit on "old" must have left its mark on disk.
  MediaDisk again(folder.path(), 150);  // the next process, with a smaller limit
  EXPECT_EQ(again.totalBytes(), 100);
  EXPECT_TRUE(again.file("old"));
  EXPECT_FALSE(again.file("new"));
}

TEST(MediaDiskTest, AFileDeletedBehindTheCachesBackIsForgotten) {
  testing::TempFolder folder;
  MediaDisk disk(folder.path(), 1000);
  const fs::path file = disk.store(staged(disk, 100), "a");
  fs::remove(file);
  // The lookup notices that the file is gone, and its 100 bytes leave the total as well.
  EXPECT_FALSE(disk.file("a"));
  EXPECT_EQ(disk.totalBytes(), 0);
  disk.store(staged(disk, 10), "b");
  disk.remove("b");
  // Removing an unknown key is harmless and takes nothing off the total.
  disk.remove("never stored");
  EXPECT_EQ(disk.totalBytes(), 0);
}

TEST(MediaDiskTest, ClearRemovesTheFolderAndTheCacheWorksOnWithoutAScan) {
  testing::TempFolder folder;
  MediaDisk disk(folder.path() / "cache", 1000);
  disk.store(staged(disk, 100), "a");
  disk.clear();
  EXPECT_EQ(disk.totalBytes(), 0);
  EXPECT_FALSE(fs::exists(folder.path() / "cache"));
  // The staging folder lies inside the cache folder and went with it, so both have to be created
  // again here.
  disk.store(staged(disk, 40), "b");
  EXPECT_EQ(disk.totalBytes(), 40);
  EXPECT_TRUE(disk.file("b"));
}

TEST(MediaDiskTest, StagingLeftoversOfAnEarlierProcessAreSweptOnce) {
  testing::TempFolder folder;
  fs::create_directories(folder.path() / ".staging");
  testing::writeBytes(folder.path() / ".staging" / "LEFTOVER", platform::Bytes(5, 0));
  MediaDisk disk(folder.path(), 1000);
  const fs::path mine = staged(disk, 5);
  EXPECT_FALSE(fs::exists(folder.path() / ".staging" / "LEFTOVER"));
  EXPECT_EQ(mine.parent_path(), folder.path() / ".staging");
  EXPECT_EQ(mine.filename().string().size(), 36U);
  // Asking for the total needs the index; building it must not sweep away a staging file that is
  // still waiting to be stored.
  disk.totalBytes();
  EXPECT_TRUE(fs::exists(mine));  // handed out in this process: kept
}

TEST(MediaDiskTest, ManyThreadsOnAFreshCacheShareOneScan) {
  testing::TempFolder folder;
  leave(folder.path(), "x", 10, 10s);
  MediaDisk disk(folder.path(), 1000);
  std::vector<std::thread> threads;
  std::atomic<int> found{0};
  for (int i = 0; i < 10; ++i) {
    threads.emplace_back([&] {
      if (disk.file("x")) ++found;
    });
  }
  for (auto& thread : threads) thread.join();
  // No thread may report a miss while another is still scanning, and the file's 10 bytes are
  // counted once, not once per thread.
  EXPECT_EQ(found.load(), 10);
  EXPECT_EQ(disk.totalBytes(), 10);
}

TEST(MediaDiskTest, TheDefaultFolderIsUnderTheUsersCaches) {
  const platform::Paths paths("/tmp/root", platform::User{1000, "/home/alice"});
  // The home folder is placed beneath the given root, not used as an absolute path that would
  // replace it.
  EXPECT_EQ(defaultMediaFolder(paths),
            fs::path("/tmp/root/home/alice/Library/Caches/in.corvella.marvane/MarvaneMedia"));
}

}  // namespace
}  // namespace MarvaneMedia
