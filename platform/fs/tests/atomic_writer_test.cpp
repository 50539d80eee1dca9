/*
 * Checks that a write either puts the whole new file in place or leaves the old one as it was,
 * with no temporary file beside it. The tests work in temporary folders, read results back with
 * readFile and compare full folder listings, which is how a forgotten temporary file shows up.
 * FailingCalls sits between the writer and the system: it can fail one named call, remembers the
 * temporary file's path and lets a test look at the state just before the rename. Further tests
 * cover clearing the leftovers of cut writes and creating a file only when its name is free.
 */
#include "platform/fs/atomic_writer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace platform::fs {
namespace {

using testing::TemporaryFolder;
using testing::UmaskGuard;

// Uses lstat, so a symbolic link is described itself and not its target. A failure is recorded
// with EXPECT, since ASSERT cannot be used in a function that returns a value; the caller then
// gets a zeroed struct.
struct stat statOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

// The real calls, with one of them made to fail with a given errno.
class FailingCalls : public SystemFileSystemCalls {
 public:
  // The name must match one of the strings passed to fails below. Every call of that name fails,
  // not just the first.
  FailingCalls(std::string failing, int error) : failing_(std::move(failing)), error_(error) {}

  int open(const char* path, int flags, mode_t mode) override {
    // Noted before the failure is decided, so the path is known even when the open itself is made
    // to fail. Opens without O_CREAT do not overwrite it.
    if ((flags & O_CREAT) != 0) temporary = path;
    return fails("open") ? -1 : SystemFileSystemCalls::open(path, flags, mode);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    return fails("write") ? -1 : SystemFileSystemCalls::write(fd, data, size);
  }
  int fsync(int fd) override { return fails("fsync") ? -1 : SystemFileSystemCalls::fsync(fd); }
  int fchown(int fd, uid_t owner, gid_t group) override {
    return fails("fchown") ? -1 : SystemFileSystemCalls::fchown(fd, owner, group);
  }
  int fchmod(int fd, mode_t mode) override {
    return fails("fchmod") ? -1 : SystemFileSystemCalls::fchmod(fd, mode);
  }
  int close(int fd) override {
    // The descriptor is really closed before a failure is reported, so a simulated close error
    // does not leak it.
    const int result = SystemFileSystemCalls::close(fd);
    return fails("close") ? -1 : result;
  }
  int rename(const char* from, const char* to) override {
    // The hook runs even when the rename is then made to fail, and sees the temporary file under
    // its own name.
    if (beforeRename) beforeRename(from);
    return fails("rename") ? -1 : SystemFileSystemCalls::rename(from, to);
  }
  int link(const char* from, const char* to) override {
    return fails("link") ? -1 : SystemFileSystemCalls::link(from, to);
  }

  std::string temporary;
  std::function<void(const char* from)> beforeRename;

 private:
  bool fails(const std::string& call) {
    if (call != failing_) return false;
    // errno is set only for the chosen call, so the other calls keep the errno of the real system
    // call.
    errno = error_;
    return true;
  }

  std::string failing_;
  int error_;
};

TEST(AtomicFileWriter, CreatesTheFileWithItsExactModeWhateverTheUmask) {
  // A umask of 0777 strips all permission bits from the mode given to open, so the exact modes
  // expected below can only come from setting them explicitly afterwards.
  const UmaskGuard umask(0777);
  TemporaryFolder folder;
  for (const mode_t mode : {0600, 0644, 0640, 0400, 0755}) {
    // The mode is printed in decimal here, so 0600 gives "file-384"; it only has to make the names
    // differ.
    const auto path = folder / ("file-" + std::to_string(mode));
    writeFileAtomically(path, toBytes("contents"), {.mode = mode});
    EXPECT_EQ(statOf(path).st_mode & 07777, mode) << std::oct << mode;
    EXPECT_TRUE(S_ISREG(statOf(path).st_mode));
    EXPECT_EQ(toString(readFile(path).value()), "contents");
  }
}

TEST(AtomicFileWriter, ReplacesAnExistingFileWholeAndLeavesNoTemporaryFile) {
  TemporaryFolder folder;
  const auto path = folder / "target";
  // The first contents are longer than the second, so an overwrite that did not shorten the file
  // would leave a tail behind "new".
  writeFileAtomically(path, toBytes("old contents that are longer"));
  // Until the rename, the old file and its replacement exist side by side and cannot share an
  // inode number, so a changed number shows a replacement.
  const ino_t oldInode = statOf(path).st_ino;
  writeFileAtomically(path, toBytes("new"));
  EXPECT_EQ(toString(readFile(path).value()), "new");
  EXPECT_NE(statOf(path).st_ino, oldInode) << "the file must be replaced, not rewritten in place";
  EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"target"});

  // Empty contents are a valid write and must give an empty file, not leave the previous one.
  writeFileAtomically(path, {});
  EXPECT_EQ(readFile(path).value().size(), 0u);
}

TEST(AtomicFileWriter, FailedRenameKeepsTheOldFileAndRemovesTheTemporary) {
  TemporaryFolder folder;
  const auto path = folder / "target";
  // The length is given because the text holds a zero byte: 3 letters, the zero, 5 letters and
  // 0xff make 10. Without it the string would end after "old".
  const Bytes old = toBytes(std::string_view("old\0bytes\xff", 10));
  writeFileAtomically(path, old, {.mode = 0600});

  FailingCalls calls("rename", EIO);
  try {
    // The new mode differs from the old 0600, so the checks below would also notice if only the
    // permissions had been changed.
    AtomicFileWriter(calls).write(path, toBytes("new"), {.mode = 0644});
    FAIL() << "the write should have failed";
  } catch (const FsError& error) {
    EXPECT_EQ(error.kind(), FsErrorKind::io);
    EXPECT_EQ(error.errorNumber(), EIO);
    // The error must name the file the caller asked for, not the temporary one.
    EXPECT_EQ(error.path(), path);
  }
  EXPECT_EQ(readFile(path).value(), old);
  EXPECT_EQ(statOf(path).st_mode & 07777, 0600u);
  EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"target"});
}

TEST(AtomicFileWriter, AFailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
  // These steps come before the new file takes the target's name, so the old contents must survive
  // a failure in any of them.
  for (const std::string step : {"open", "write", "fchown", "fchmod", "fsync", "close"}) {
    SCOPED_TRACE(step);
    TemporaryFolder folder;
    const auto path = folder / "target";
    writeFileAtomically(path, toBytes("old"));

    FailingCalls calls(step, ENOSPC);
    try {
      // An owner is asked for so that the fchown step is reached.
      AtomicFileWriter(calls).write(path, toBytes("new"), {.owner = 0});
      FAIL() << "the write should have failed";
    } catch (const FsError& error) {
      EXPECT_EQ(error.errorNumber(), ENOSPC);
      // The text comes from the errno message that FsError adds to what().
      EXPECT_NE(std::string(error.what()).find("No space"), std::string::npos) << error.what();
    }
    EXPECT_EQ(toString(readFile(path).value()), "old");
    EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"target"});
  }
}

TEST(AtomicFileWriter, OwnerAndModeAreSetBeforeTheRename) {
  const UmaskGuard umask(0077);
  TemporaryFolder folder;
  const auto path = folder / "target";
  writeFileAtomically(path, toBytes("old"));

  FailingCalls calls("", 0);
  struct stat atRename {};
  // Looks at the temporary file while the old one still holds the target name. Checking only after
  // the write could not tell whether owner and mode were set before or after the rename.
  calls.beforeRename = [&](const char* from) {
    ASSERT_EQ(::lstat(from, &atRename), 0);
    EXPECT_EQ(toString(readFile(from).value()), "new");
  };
  // Giving a file to another user needs privileges, so this test depends on the account it runs
  // under.
  AtomicFileWriter(calls).write(path, toBytes("new"), {.mode = 0640, .owner = 1, .group = 2});

  EXPECT_EQ(atRename.st_mode & 07777, 0640u);
  EXPECT_EQ(atRename.st_uid, 1u);
  EXPECT_EQ(atRename.st_gid, 2u);
  const struct stat final = statOf(path);
  EXPECT_EQ(final.st_mode & 07777, 0640u);
  EXPECT_EQ(final.st_uid, 1u);
  EXPECT_EQ(final.st_gid, 2u);
  EXPECT_EQ(toString(readFile(path).value()), "new");
}

TEST(AtomicFileWriter, ShortWritesAndInterruptionsAreCarriedOn) {
  class ChoppyCalls : public SystemFileSystemCalls {
   public:
    ssize_t write(int fd, const void* data, std::size_t size) override {
      // Odd calls write at most 7 bytes and even calls fail with EINTR, so the writer must both
      // advance by the returned count and retry without advancing.
      if (++count % 2 == 0) {
        errno = EINTR;
        return -1;
      }
      return SystemFileSystemCalls::write(fd, data, std::min<std::size_t>(size, 7));
    }
    int count = 0;
  } calls;
  TemporaryFolder folder;
  Bytes bytes(1000);
  // The pattern repeats only after 256 bytes, so a 7-byte piece that is lost, doubled or misplaced
  // changes the result.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
  AtomicFileWriter(calls).write(folder / "target", bytes);
  EXPECT_EQ(readFile(folder / "target").value(), bytes);
  // 1000 bytes in pieces of 7 take 143 successful writes with 142 interruptions between them, 285
  // calls in all. The looser bound just proves that the writes were really cut up.
  EXPECT_GT(calls.count, 200);
}

TEST(AtomicFileWriter, ASymbolicLinkAtTheTargetIsReplacedNotFollowed) {
  TemporaryFolder folder;
  writeFileAtomically(folder / "other", toBytes("keep me"));
  ASSERT_EQ(::symlink((folder / "other").c_str(), (folder / "target").c_str()), 0);
  // The dangling link is the sharper case: following it would create "elsewhere", which the last
  // check would find.
  ASSERT_EQ(::symlink((folder / "elsewhere").c_str(), (folder / "dangling").c_str()), 0);

  writeFileAtomically(folder / "target", toBytes("new"));
  writeFileAtomically(folder / "dangling", toBytes("new"));

  EXPECT_TRUE(S_ISREG(statOf(folder / "target").st_mode));
  EXPECT_EQ(toString(readFile(folder / "target").value()), "new");
  EXPECT_EQ(toString(readFile(folder / "other").value()), "keep me");
  EXPECT_TRUE(S_ISREG(statOf(folder / "dangling").st_mode));
  EXPECT_FALSE(statNoFollow(folder / "elsewhere").value().has_value());
}

TEST(AtomicFileWriter, RefusesWhatCannotBeWrittenAndLeavesNothingBehind) {
  TemporaryFolder folder;
  ASSERT_EQ(::mkdir((folder / "a folder").c_str(), 0755), 0);
  struct Case {
    std::filesystem::path path;
    FsErrorKind kind;
  };
  // The second case fits EISDIR, which renaming a file onto a folder gives. The third path ends in
  // a separator and so has no file name to write to.
  const Case cases[] = {
      {folder / "no such folder" / "file", FsErrorKind::missing},
      {folder / "a folder", FsErrorKind::notRegular},
      {folder / "a folder" / "", FsErrorKind::io},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      writeFileAtomically(c.path, toBytes("x"));
      // ADD_FAILURE does not return, unlike FAIL, so the remaining cases still run.
      ADD_FAILURE() << "the write should have failed";
    } catch (const FsError& error) {
      EXPECT_EQ(error.kind(), c.kind) << error.what();
    }
  }
  // Both folders are checked, since a temporary file could have been left in either.
  EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"a folder"});
  EXPECT_TRUE(listFolder(folder / "a folder").value().empty());
}

TEST(AtomicFileWriter, ALongNameStillGetsATemporaryFile) {
  TemporaryFolder folder;
  // 255 bytes is the usual Linux limit for one name, so a temporary name made by simply adding to
  // this one would be refused as too long.
  const std::string name(255, 'n');
  writeFileAtomically(folder / name, toBytes("long"));
  EXPECT_EQ(toString(readFile(folder / name).value()), "long");
  EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{name});
}

TEST(AtomicFileWriter, TemporaryNamesAreRecognised) {
  TemporaryFolder folder;
  FailingCalls calls("rename", EIO);
  EXPECT_THROW(AtomicFileWriter(calls).write(folder / "policy.json", toBytes("x")), FsError);
  // The failed write has removed the file, but its recorded name is all that is needed here.
  const std::string temporary = std::filesystem::path(calls.temporary).filename();
  EXPECT_TRUE(isTemporaryFileName(temporary)) << temporary;

  // From the third on, each name breaks one part of the form: no digits, no name before ".tmp-", a
  // "g" that is not a hex digit, 15 digits instead of 16, and no leading dot.
  for (const char* name :
       {"policy.json", ".hidden", ".policy.json.tmp-", ".tmp-0123456789abcdef",
        ".a.tmp-0123456789abcdeg", ".a.tmp-0123456789abcde", "a.tmp-0123456789abcdef"}) {
    EXPECT_FALSE(isTemporaryFileName(name)) << name;
  }
}

TEST(AtomicFileWriter, LeftoversOfCutWritesAreRemovedAndNothingElse) {
  TemporaryFolder folder;
  TemporaryFolder outside;
  // The name a write chose for its temporary file, as a kill before the rename leaves it.
  FailingCalls calls("rename", EIO);
  EXPECT_THROW(AtomicFileWriter(calls).write(folder / "lock.json", toBytes("x")), FsError);
  const std::string cut = std::filesystem::path(calls.temporary).filename();
  // Recreates the leftovers by hand, because the failed write above cleans up after itself.
  for (const auto& name : {cut, std::string(".policy.json.tmp-0123456789abcdef")}) {
    writeFileAtomically(folder / name, toBytes("part of a write"));
  }
  const std::vector<std::string> kept = {".hidden", ".lock.json.tmp-xyz", "lock.json",
                                         "lock.json.tmp-0123456789abcdef"};
  for (const auto& name : kept) writeFileAtomically(folder / name, toBytes("kept"));
  // The folder's name has the temporary form, so only its type can keep it from being removed.
  createFolder(folder / ".a.tmp-00000000000000aa");
  writeFileAtomically(outside / "target", toBytes("outside"));
  std::filesystem::create_symlink(outside / "target", folder / ".b.tmp-00000000000000bb");

  // The three are the two recreated files and the symbolic link; the folder is not counted.
  EXPECT_EQ(removeTemporaryFiles(folder.path()), 3u);
  std::vector<std::string> left = kept;
  left.push_back(".a.tmp-00000000000000aa");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(listFolder(folder.path()).value(), left)
      << "only the writer's own names go, folders stay";
  EXPECT_EQ(toString(readFile(outside / "target").value()), "outside") << "a link is not followed";
  EXPECT_EQ(removeTemporaryFiles(folder.path()), 0u);
}

TEST(AtomicFileWriter, TheLeftoversOfOneFileAreRemovedAndOthersStay) {
  TemporaryFolder folder;
  const std::vector<std::string> ours = {".usage.json.tmp-0123456789abcdef",
                                         ".usage.json.tmp-fedcba9876543210"};
  // ".usage.json2" begins with the same characters as our file's leftovers, so comparing just the
  // start of the name would wrongly remove it. The names stand in sorted order, as the listing is
  // compared directly.
  const std::vector<std::string> kept = {".usage.json2.tmp-0123456789abcdef",
                                         ".warned.json.tmp-0123456789abcdef", "usage.json"};
  for (const auto& name : ours) writeFileAtomically(folder / name, toBytes("part of a write"));
  for (const auto& name : kept) writeFileAtomically(folder / name, toBytes("kept"));
  EXPECT_EQ(removeTemporaryFilesOf(folder / "usage.json"), 2u);
  EXPECT_EQ(listFolder(folder.path()).value(), kept);
  // A folder that cannot be opened is an error and not a count of 0.
  EXPECT_THROW(removeTemporaryFilesOf(folder / "missing" / "usage.json"), FsError);
}

TEST(AtomicFileWriter, LeftoversAreNotLookedForThroughALinkedFolder) {
  TemporaryFolder folder;
  createFolder(folder / "real");
  writeFileAtomically(folder / "real" / ".x.tmp-0123456789abcdef", toBytes("x"));
  std::filesystem::create_symlink(folder / "real", folder / "linked");
  EXPECT_THROW(removeTemporaryFiles(folder / "linked"), FsError);
  EXPECT_THROW(removeTemporaryFiles(folder / "missing"), FsError);
  // The leftover behind the link must still be there, which shows that the refusal came before any
  // removal.
  EXPECT_EQ(listFolder(folder / "real").value().size(), 1u);
}

TEST(CreateFileExclusively, WritesANewFileOnceAndNeverReplacesWhatHasTheName) {
  const UmaskGuard umask(0077);
  TemporaryFolder folder;
  const auto path = folder / "record.json";
  EXPECT_TRUE(createFileExclusively(path, toBytes("first"), {.mode = 0640, .owner = 1}));
  // Contents and options differ from the first call, so the checks below would show a change to
  // either.
  EXPECT_FALSE(createFileExclusively(path, toBytes("second")));
  EXPECT_EQ(toString(readFile(path).value()), "first");
  EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
  EXPECT_EQ(statOf(path).st_uid, 1u);

  // A link at the name, dangling or not, holds it as well; it is never followed.
  ASSERT_EQ(::symlink((folder / "elsewhere").c_str(), (folder / "dangling").c_str()), 0);
  EXPECT_FALSE(createFileExclusively(folder / "dangling", toBytes("x")));
  EXPECT_FALSE(statNoFollow(folder / "elsewhere").value().has_value());
  EXPECT_EQ(listFolder(folder.path()).value(),
            (std::vector<std::string>{"dangling", "record.json"}))
      << "no temporary file is left";
}

TEST(CreateFileExclusively, OfWritersRacingForOneNameExactlyOneWins) {
  TemporaryFolder folder;
  // Ints, not bools: vector<bool> packs several elements into one byte, and threads writing
  // neighbours would race. The size is fixed up front, so no element moves while the threads run.
  std::vector<int> won(8, 0);
  std::vector<std::thread> writers;
  for (std::size_t i = 0; i < won.size(); ++i) {
    // The index is captured by value because the loop changes it while the threads run; the other
    // captures outlive the joins below.
    writers.emplace_back([&, i] {
      won[i] = createFileExclusively(folder / "one", toBytes(std::to_string(i))) ? 1 : 0;
    });
  }
  for (auto& writer : writers) writer.join();
  // Must be an ASSERT, since the search below relies on there being a winner.
  ASSERT_EQ(std::count(won.begin(), won.end(), 1), 1);
  const auto winner = static_cast<std::size_t>(std::find(won.begin(), won.end(), 1) - won.begin());
  // Each writer stores its own index, so the contents show that the one told it had won is the one
  // whose file is there.
  EXPECT_EQ(toString(readFile(folder / "one").value()), std::to_string(winner));
  EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"one"});
}

TEST(CreateFileExclusively, AFailedLinkThrowsAndLeavesNothing) {
  TemporaryFolder folder;
  // EIO stands for a failure other than a taken name: that one is answered with false, while this
  // must throw.
  FailingCalls calls("link", EIO);
  try {
    AtomicFileWriter(calls).create(folder / "new", toBytes("x"));
    FAIL() << "the creation should have failed";
  } catch (const FsError& error) {
    EXPECT_EQ(error.errorNumber(), EIO);
    EXPECT_EQ(error.path(), folder / "new");
  }
  EXPECT_TRUE(listFolder(folder.path()).value().empty());
}

}  // namespace
}  // namespace platform::fs
