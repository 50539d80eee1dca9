/*
 * These tests run the folder functions against a real temporary folder and compare what is then on
 * disk, mostly through statNoFollow, with what was asked for. Entries are prepared with raw system
 * calls or the atomic writer, so each starting state is known before the function under test runs.
 * Functions that throw are checked through kindOf, and listings that return an error through
 * refusalOf. Several tests give entries to other owners, which needs root; the settleFolder tests
 * skip themselves without it.
 */
#include "platform/fs/folders.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace platform::fs {
namespace {

using testing::TemporaryFolder;
using testing::UmaskGuard;

// An exception of another type passes through and fails the test under its own message.
FsErrorKind kindOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FsError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no FsError thrown";
  // ADD_FAILURE records the failure without leaving the function, so a value must still be
  // returned. The test fails even if the caller expected io.
  return FsErrorKind::io;
}

// The kind of a reader's error; nothing when it read.
template <class T>
std::optional<FsErrorKind> refusalOf(const Outcome<T, FsError>& outcome) {
  // A successful outcome becomes an empty optional, which equals no kind, so an expected refusal
  // that did not happen fails the comparison.
  if (outcome) return std::nullopt;
  return outcome.error().kind();
}

TEST(CreateFolder, CreatesTheFolderAndItsParentsWithExactModesAndOwner) {
  // A mask of 0777 strips every permission bit from newly created entries, so the modes below can
  // only come out right if they are set explicitly afterwards.
  const UmaskGuard umask(0777);
  TemporaryFolder folder;
  const auto path = folder / "a" / "b" / "secrets";
  // Owner and group differ from each other and from root, so swapped or ignored ids show up.
  createFolder(path, {.mode = 0700, .owner = 1, .group = 2});

  const auto status = statNoFollow(path).value().value();
  EXPECT_EQ(status.type, FileType::directory);
  EXPECT_EQ(status.mode, 0700u);
  EXPECT_EQ(status.owner, 1u);
  EXPECT_EQ(status.group, 2u);
  // The options belong to the last folder alone: parents made on the way get 0755 and root, not
  // 0700 and uid 1.
  for (const auto& parent : {folder / "a", folder / "a" / "b"}) {
    const auto parentStatus = statNoFollow(parent).value().value();
    EXPECT_EQ(parentStatus.type, FileType::directory);
    EXPECT_EQ(parentStatus.mode, 0755u) << parent;
    EXPECT_EQ(parentStatus.owner, 0u) << parent;
  }
}

TEST(CreateFolder, AcceptsAnExistingFolderAsItIs) {
  TemporaryFolder folder;
  const auto path = folder / "existing";
  ASSERT_EQ(::mkdir(path.c_str(), 0750), 0);
  // mkdir filters its mode through the umask, so chmod pins the exact 0750 that must survive the
  // calls below.
  ASSERT_EQ(::chmod(path.c_str(), 0750), 0);
  createFolder(path, {.mode = 0700});
  // The same folder spelled with a trailing slash must be accepted too.
  createFolder(folder.path().string() + "/existing/", {.mode = 0700});
  EXPECT_EQ(statNoFollow(path).value()->mode, 0750u);

  // A link to a folder is fine on the way, only not as the folder itself.
  ASSERT_EQ(::symlink(path.c_str(), (folder / "via").c_str()), 0);
  createFolder(folder / "via" / "inner", {.mode = 0700});
  // Looking under the real path proves that the new folder was made behind the link.
  EXPECT_EQ(statNoFollow(path / "inner").value()->type, FileType::directory);
}

TEST(CreateFolder, RefusesALinkOrAFileInItsPlace) {
  TemporaryFolder folder;
  ASSERT_EQ(::mkdir((folder / "real").c_str(), 0755), 0);
  ASSERT_EQ(::symlink((folder / "real").c_str(), (folder / "link").c_str()), 0);
  writeFileAtomically(folder / "file", toBytes("x"));

  EXPECT_EQ(kindOf([&] { createFolder(folder / "link"); }), FsErrorKind::isLink);
  EXPECT_EQ(kindOf([&] { createFolder(folder / "file"); }), FsErrorKind::notDirectory);
  EXPECT_EQ(kindOf([&] { createFolder(folder / "file" / "inner"); }), FsErrorKind::notDirectory);
  // The refused call must not have replaced the link with a folder.
  EXPECT_EQ(statNoFollow(folder / "link").value()->type, FileType::symlink);
}

TEST(RemoveFile, RemovesFilesAndLinksAndToleratesAbsence) {
  TemporaryFolder folder;
  writeFileAtomically(folder / "file", toBytes("x"));
  writeFileAtomically(folder / "target", toBytes("kept"));
  ASSERT_EQ(::symlink((folder / "target").c_str(), (folder / "link").c_str()), 0);
  ASSERT_EQ(::mkdir((folder / "folder").c_str(), 0755), 0);

  EXPECT_TRUE(removeFile(folder / "file"));
  // The result tells whether something was removed, so the second call on the same path gives
  // false. A missing parent, as in the next line, counts as absence too and is no error.
  EXPECT_FALSE(removeFile(folder / "file"));
  EXPECT_FALSE(removeFile(folder / "no folder" / "file"));
  EXPECT_TRUE(removeFile(folder / "link"));
  // The link itself was removed; following it would have deleted this file.
  EXPECT_EQ(toString(readFile(folder / "target").value()), "kept");
  EXPECT_EQ(kindOf([&] { removeFile(folder / "folder"); }), FsErrorKind::notRegular);
  // The refused folder is still there, and no stray entries are left beside the two survivors.
  EXPECT_EQ(listFolder(folder.path()).value(), (std::vector<std::string>{"folder", "target"}));
}

TEST(StatNoFollow, DescribesThePathItselfAndNotALinksTarget) {
  TemporaryFolder folder;
  const auto file = folder / "file";
  writeFileAtomically(file, toBytes("12345"), {.mode = 0640, .owner = 3, .group = 4});
  // The first entry is the access time, the second the modification time. They differ by a quarter
  // of a second, so mixing them up would give .25 instead of the expected .5, and dropping the
  // fraction would give .0.
  const timespec times[2] = {{1700000000, 250000000}, {1700000000, 500000000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  ASSERT_EQ(::symlink(file.c_str(), (folder / "link").c_str()), 0);

  // Device and inode cannot be known in advance, so they are taken from an independent lstat.
  struct stat expected {};
  ASSERT_EQ(::lstat(file.c_str(), &expected), 0);
  const FileStatus status = statNoFollow(file).value().value();
  EXPECT_EQ(status.type, FileType::regular);
  EXPECT_EQ(status.owner, 3u);
  EXPECT_EQ(status.group, 4u);
  EXPECT_EQ(status.mode, 0640u);
  EXPECT_EQ(status.size, 5u);
  EXPECT_DOUBLE_EQ(status.modified.secondsSince1970(), 1700000000.5);
  EXPECT_EQ(status.device, expected.st_dev);
  EXPECT_EQ(status.inode, expected.st_ino);

  const FileStatus link = statNoFollow(folder / "link").value().value();
  EXPECT_EQ(link.type, FileType::symlink);
  EXPECT_NE(link.inode, status.inode);
  EXPECT_EQ(statNoFollow(folder.path()).value()->type, FileType::directory);
  // Absence is a successful outcome holding an empty optional, not an error.
  EXPECT_EQ(statNoFollow(folder / "absent").value(), std::nullopt);
}

TEST(StatNoFollow, TheCreationDateIsWhenTheItemWasMadeNotItsModificationDate) {
  TemporaryFolder folder;
  const auto file = folder / "file";
  const double before = std::floor(static_cast<double>(::time(nullptr)));
  writeFileAtomically(file, toBytes("x"));
  // time() cuts off the fraction: a file made at 100.7 may be followed by a reading of 100, so one
  // second is added to keep the upper bound valid.
  const double after = static_cast<double>(::time(nullptr)) + 1;
  // This moves the modification time far before the lower bound, so reporting it as the creation
  // date would fail.
  const timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

  const FileStatus status = statNoFollow(file).value().value();
  EXPECT_EQ(status.modified.secondsSince1970(), 1600000000);
  if (!status.created) GTEST_SKIP() << "this file system keeps no creation dates";
  EXPECT_GE(status.created->secondsSince1970(), before);
  EXPECT_LE(status.created->secondsSince1970(), after);
}

TEST(ListFolder, ListsNamesInOrderAndRefusesWhatIsNoFolder) {
  TemporaryFolder folder;
  for (const char* name : {"b", "a", "C", ".hidden"}) writeFileAtomically(folder / name, {});
  ASSERT_EQ(::mkdir((folder / "sub").c_str(), 0755), 0);
  // Names sort by byte value: '.' is 46, 'C' is 67 and 'a' is 97, so capitals come before small
  // letters. Hidden entries and folders are listed too.
  EXPECT_EQ(listFolder(folder.path()).value(),
            (std::vector<std::string>{".hidden", "C", "a", "b", "sub"}));
  EXPECT_EQ(refusalOf(listFolder(folder / "absent")), FsErrorKind::missing);
  EXPECT_EQ(refusalOf(listFolder(folder / "a")), FsErrorKind::notDirectory);
}

TEST(ListFolder, ListsAnOpenFolderWholeEachTimeAndLeavesItOpen) {
  TemporaryFolder folder;
  for (const char* name : {"b", "a"}) writeFileAtomically(folder / name, {});
  // The leading :: is needed because the variable named open already hides the function inside its
  // own initializer.
  const OwnedFd open(::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(open.valid());
  EXPECT_EQ(listFolder(open.get()).value(), (std::vector<std::string>{"a", "b"}));
  // A descriptor keeps its reading position, so a listing that went on from where the last one
  // ended would come back empty here.
  EXPECT_EQ(listFolder(open.get()).value(), (std::vector<std::string>{"a", "b"}));
  struct stat status {};
  // A lookup relative to the descriptor works only while it is still open.
  EXPECT_EQ(::fstatat(open.get(), "a", &status, 0), 0);

  const OwnedFd file(::open((folder / "a").c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_EQ(refusalOf(listFolder(file.get())), FsErrorKind::notDirectory);
}

// An absent path throws, which fails the running test, so callers can compare fields without
// unwrapping an optional.
FileStatus statusOf(const std::filesystem::path& path) {
  auto status = statNoFollow(path).value();
  if (!status) throw std::runtime_error("missing " + path.string());
  return *status;
}

class SettleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running at all.
    if (::geteuid() != 0) GTEST_SKIP() << "setting owners needs root";
  }
  TemporaryFolder temporary_;
};

TEST_F(SettleFolder, CreatesAMissingFolderWithItsParents) {
  const auto path = temporary_ / "run" / "marvane" / "notify";
  // The leading 1 is the sticky bit, which must arrive along with the nine permission bits.
  settleFolder(path, {.mode = 01777, .owner = 0, .group = 0});
  const auto status = statusOf(path);
  EXPECT_EQ(status.type, FileType::directory);
  EXPECT_EQ(status.mode, 01777u);
  EXPECT_EQ(status.owner, 0u);
  EXPECT_EQ(status.group, 0u);
}

TEST_F(SettleFolder, RepairsTheOwnerAndModeOfAnExistingFolder) {
  const auto path = temporary_ / "Marvane";
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  // Mode, owner and group all start out different from what is asked for, so each needs its own
  // repair. createFolder would leave such a folder as it is.
  ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  ASSERT_EQ(::chown(path.c_str(), 501, 20), 0);
  settleFolder(path, {.mode = 0755, .owner = 0, .group = 0});
  const auto status = statusOf(path);
  EXPECT_EQ(status.mode, 0755u);
  EXPECT_EQ(status.owner, 0u);
  EXPECT_EQ(status.group, 0u);
}

TEST_F(SettleFolder, RefusesALinkAndLeavesItsTargetAlone) {
  const auto target = temporary_ / "elsewhere";
  ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
  const auto link = temporary_ / "Marvane";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(kindOf([&] { settleFolder(link, {.mode = 0755, .owner = 0, .group = 0}); }),
            FsErrorKind::isLink);
  // A change made through the link would have turned the target's 0700 into 0755.
  EXPECT_EQ(statusOf(target).mode, 0700u);
}

TEST_F(SettleFolder, RefusesAFile) {
  const auto path = temporary_ / "Marvane";
  writeFileAtomically(path, toBytes("x"));
  EXPECT_EQ(kindOf([&] { settleFolder(path, {.mode = 0755, .owner = 0, .group = 0}); }),
            FsErrorKind::notDirectory);
}

}  // namespace
}  // namespace platform::fs
