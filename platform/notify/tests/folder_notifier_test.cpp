#include "platform/notify/folder_notifier.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/queue/serial_queue.hpp"

extern char** environ;

namespace platform::notify {
namespace {

using fs::testing::TemporaryFolder;

constexpr const char* kDoors = "in.corvella.marvane.mac.browser-doors";
constexpr const char* kBeat = "in.corvella.marvane.mac.browser-beat";
constexpr const char* kPolicy = "in.corvella.marvane.mac.policy-changed";

// Counts the runs of each observer's handler and lets the test wait for one.
class Runs {
 public:
  Notifier::Handler counting(const std::string& label, Executor& queue) {
    return [this, label, &queue] {
      const std::lock_guard lock(mutex_);
      ++counts_[label];
      if (!queue.isCurrent()) offQueue_ = true;
      changed_.notify_all();
    };
  }

  // Waits (bounded, against a hang) until the observer ran at least `count` times.
  bool waitFor(const std::string& label, int count = 1) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return counts_[label] >= count; });
  }

  int count(const std::string& label) {
    const std::lock_guard lock(mutex_);
    return counts_[label];
  }
  bool ranOffQueue() {
    const std::lock_guard lock(mutex_);
    return offQueue_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> counts_;
  bool offQueue_ = false;
};

class FolderNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the machine-wide folder is made by root";
  }

  NotifyFolder systemFolder() const {
    return NotifyFolder::system(Paths(temporary_.path(), User{::getuid(), "/home/tester"}));
  }

  TemporaryFolder temporary_;
  SerialQueue queue_{"in.corvella.marvane.test.notify"};
};

TEST_F(FolderNotifierTest, APostWakesTheObserversOfItsNameOnTheirQueue) {
  FolderNotifier notifier(systemFolder());
  Runs runs;
  EXPECT_GT(notifier.observe(kDoors, queue_, runs.counting("doors", queue_)), 0);
  EXPECT_GT(notifier.observe(kBeat, queue_, runs.counting("beat", queue_)), 0);
  EXPECT_GT(notifier.observe(kPolicy, queue_, runs.counting("policy", queue_)), 0);

  notifier.post(kDoors);
  notifier.post(kPolicy);
  // Events arrive in order and the queue is serial: once the later post has
  // run its handler, any run the earlier one caused has run too.
  ASSERT_TRUE(runs.waitFor("policy"));
  EXPECT_EQ(runs.count("doors"), 1);
  EXPECT_EQ(runs.count("beat"), 0);
  EXPECT_FALSE(runs.ranOffQueue());
}

TEST_F(FolderNotifierTest, TheFirstUseMakesTheMachineFolderStickyAndWritableByAll) {
  const NotifyFolder folder = systemFolder();
  FolderNotifier notifier(folder);
  notifier.post(kDoors);
  const auto status = fs::statNoFollow(folder.path).value();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->type, fs::FileType::directory);
  EXPECT_EQ(status->owner, 0u);
  EXPECT_EQ(status->mode, 01777u);
}

TEST_F(FolderNotifierTest, PostingBumpsTheNamesFileAtomically) {
  const NotifyFolder folder = systemFolder();
  FolderNotifier notifier(folder);
  notifier.post(kDoors);
  EXPECT_EQ(toString(fs::readFile(folder.path / kDoors).value()), "1");
  notifier.post(kDoors);
  EXPECT_EQ(toString(fs::readFile(folder.path / kDoors).value()), "2");
  // A file of another form is replaced by a fresh count.
  fs::writeFileAtomically(folder.path / kDoors, toBytes("not a number"));
  notifier.post(kDoors);
  EXPECT_EQ(toString(fs::readFile(folder.path / kDoors).value()), "1");
  // Nothing but the name's file is left behind.
  EXPECT_EQ(fs::listFolder(folder.path).value(), std::vector<std::string>{kDoors});
}

TEST_F(FolderNotifierTest, ACancelledObserverIsNotWoken) {
  FolderNotifier notifier(systemFolder());
  Runs runs;
  const auto token = notifier.observe(kDoors, queue_, runs.counting("doors", queue_));
  ASSERT_GT(token, 0);
  ASSERT_GT(notifier.observe(kPolicy, queue_, runs.counting("policy", queue_)), 0);
  notifier.cancel(token);
  notifier.cancel(0);      // ignored
  notifier.cancel(token);  // ignored

  notifier.post(kDoors);
  notifier.post(kPolicy);
  ASSERT_TRUE(runs.waitFor("policy"));
  EXPECT_EQ(runs.count("doors"), 0);
}

TEST_F(FolderNotifierTest, NamesThatAreNoSingleSafeFileNameAreRefused) {
  const NotifyFolder folder = systemFolder();
  prepare(folder);
  FolderNotifier notifier(folder);
  Runs runs;
  const std::string tooLong(kMaxNameLength + 1, 'a');
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string(".hidden"),
        std::string("../escape"), std::string("a/b"), std::string("with space"), tooLong,
        std::string("nul\0byte", 8)}) {
    EXPECT_EQ(notifier.observe(name, queue_, runs.counting(name, queue_)), 0) << name;
    notifier.post(name);
  }
  EXPECT_TRUE(fs::listFolder(folder.path).value().empty());
  EXPECT_EQ(fs::listFolder(folder.path.parent_path()).value(), std::vector<std::string>{"notify"});
  EXPECT_TRUE(isValidNotificationName(std::string(kMaxNameLength, 'a')));
}

// Folders of user 501, as this root process sees them: it is not their owner,
// so it only uses them when they are trusted, and never repairs them.
TEST_F(FolderNotifierTest, AnUntrustedFolderIsNeitherWatchedNorWritten) {
  const auto makeFolder = [&](const char* name, uid_t owner, mode_t mode) {
    const auto path = temporary_ / name;
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(::chown(path.c_str(), owner, 20), 0);
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  };
  const auto usersOwn = makeFolder("own", 501, 0700);
  const auto link = temporary_ / "linked";
  ASSERT_EQ(::symlink(usersOwn.c_str(), link.c_str()), 0);
  const auto rootOwned = makeFolder("root", 0, 0700);
  const auto open = makeFolder("open", 501, 0777);
  const auto rootsLinked = temporary_ / "root-linked";
  ASSERT_EQ(::symlink(rootOwned.c_str(), rootsLinked.c_str()), 0);

  const struct {
    const char* what;
    NotifyFolder folder;
    std::filesystem::path target;
  } cases[] = {
      {"a link to the user's folder", {link, 501, 0700}, usersOwn},
      {"a folder of another owner", {rootOwned, 501, 0700}, rootOwned},
      {"a folder writable by all without the sticky bit", {open, 501, 0700}, open},
      {"a link, even for its owner, who does not follow it", {rootsLinked, 0, 01777}, rootOwned},
  };
  for (const auto& c : cases) {
    FolderNotifier notifier(c.folder);
    Runs runs;
    EXPECT_EQ(notifier.observe(kDoors, queue_, runs.counting("doors", queue_)), 0) << c.what;
    notifier.post(kDoors);
    EXPECT_FALSE(isTrusted(c.folder)) << c.what;
    EXPECT_TRUE(fs::listFolder(c.target).value().empty()) << c.what;
    EXPECT_EQ(fs::statNoFollow(c.target).value()->mode & S_ISVTX, 0u) << c.what;  // never settled
  }
  EXPECT_TRUE(isTrusted({usersOwn, 501, 0700}));
}

TEST_F(FolderNotifierTest, ItsOwnerRepairsTheMachineFolder) {
  const NotifyFolder folder = systemFolder();
  ASSERT_NO_THROW(fs::createFolder(folder.path, {.mode = 0777, .owner = 501, .group = 20}));
  EXPECT_FALSE(isTrusted(folder));
  FolderNotifier notifier(folder);
  notifier.post(kDoors);
  EXPECT_TRUE(isTrusted(folder));
  EXPECT_EQ(fs::statNoFollow(folder.path).value()->owner, 0u);
  EXPECT_EQ(fs::statNoFollow(folder.path / kDoors).value().has_value(), true);
}

TEST_F(FolderNotifierTest, ANotificationPostedByAnotherProcessReachesTheObserver) {
  const NotifyFolder folder = systemFolder();
  prepare(folder);
  FolderNotifier notifier(folder);
  Runs runs;
  ASSERT_GT(notifier.observe(kPolicy, queue_, runs.counting("policy", queue_)), 0);

  const std::string owner = std::to_string(folder.owner);
  const std::string path = folder.path.string();
  std::vector<char*> argv = {const_cast<char*>(MARVANE_NOTIFY_POST_HELPER),
                             const_cast<char*>(path.c_str()), const_cast<char*>(owner.c_str()),
                             const_cast<char*>(kPolicy), nullptr};
  pid_t child = 0;
  ASSERT_EQ(
      ::posix_spawn(&child, MARVANE_NOTIFY_POST_HELPER, nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(runs.waitFor("policy"));
}

TEST_F(FolderNotifierTest, TheUsersFolderIsMadeForTheUserAlone) {
  const Paths paths(temporary_.path(), User{::getuid(), "/home/tester"});
  const NotifyFolder folder = NotifyFolder::user(paths);
  EXPECT_EQ(folder.owner, ::getuid());
  FolderNotifier notifier(folder);
  Runs runs;
  ASSERT_GT(notifier.observe("in.corvella.marvane.mac.notifications.allowed", queue_,
                             runs.counting("allowed", queue_)),
            0);
  const auto status = fs::statNoFollow(folder.path).value();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->mode, 0700u);
  notifier.post("in.corvella.marvane.mac.notifications.allowed");
  EXPECT_TRUE(runs.waitFor("allowed"));
}

TEST_F(FolderNotifierTest, AfterStopNothingIsObserved) {
  FolderNotifier notifier(systemFolder());
  Runs runs;
  ASSERT_GT(notifier.observe(kDoors, queue_, runs.counting("doors", queue_)), 0);
  notifier.stop();
  notifier.stop();
  EXPECT_EQ(notifier.observe(kDoors, queue_, runs.counting("doors", queue_)), 0);
  notifier.post(kDoors);  // still writes the file; nobody here watches it
  queue_.sync([] {});
  EXPECT_EQ(runs.count("doors"), 0);
}

}  // namespace
}  // namespace platform::notify
