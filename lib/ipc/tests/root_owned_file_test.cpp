#include "lib/ipc/root_owned_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace MacIPC::RootOwnedFile {
namespace {

using platform::Bytes;
using platform::toBytes;
using platform::fs::FileType;
using platform::fs::testing::TemporaryFolder;

TEST(RootOwnedFile, TheGuardianFolderAndThePolicyCopy) {
  const platform::Paths paths("/", platform::User{501, "/Users/alice"});
  EXPECT_EQ(guardianFolder(paths), "/Library/Application Support/Marvane");
  EXPECT_EQ(policy(paths), "/Library/Application Support/Marvane/policy.json");
}

TEST(RootOwnedFile, TrustedAttributes) {
  const struct {
    const char* what;
    FileAttributes attributes;
    bool directory;
    bool trusted;
  } cases[] = {
      {"root file 0644", {0, 0644, FileType::regular}, false, true},
      {"root file 0444", {0, 0444, FileType::regular}, false, true},
      {"root file 0664 (group-writable)", {0, 0664, FileType::regular}, false, false},
      {"root file 0646 (other-writable)", {0, 0646, FileType::regular}, false, false},
      {"file of user 501", {501, 0644, FileType::regular}, false, false},
      {"no owner", {std::nullopt, 0644, FileType::regular}, false, false},
      {"no permissions", {0, std::nullopt, FileType::regular}, false, false},
      {"no type", {0, 0644, std::nullopt}, false, false},
      {"a link in place of the file", {0, 0755, FileType::symlink}, false, false},
      {"a folder where a file is expected", {0, 0755, FileType::directory}, false, false},
      {"root folder 0755", {0, 0755, FileType::directory}, true, true},
      {"root folder 0775", {0, 0775, FileType::directory}, true, false},
      {"sticky world-writable folder", {0, 01777, FileType::directory}, true, false},
      {"a file where a folder is expected", {0, 0644, FileType::regular}, true, false},
      {"a link in place of the folder", {0, 0755, FileType::symlink}, true, false},
      {"other type", {0, 0644, FileType::other}, false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(trusted(c.attributes, c.directory), c.trusted) << c.what;
}

// Files on a real disk under a temporary root; setting owners needs root,
// which the tests run as.
class RootOwnedFileOnDisk : public ::testing::Test {
 public:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "setting owners needs root";
    folder_ = temporary_ / "Marvane";
    file_ = folder_ / "policy.json";
  }

  void makeFolder(uid_t owner, mode_t mode) {
    ASSERT_EQ(::mkdir(folder_.c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder_.c_str(), owner, 0), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), mode), 0);
  }

  void makeFile(const std::filesystem::path& path, uid_t owner, gid_t group, mode_t mode) {
    platform::fs::writeFileAtomically(path, toBytes("{\"v\":1}"),
                                      {.mode = mode, .owner = owner, .group = group});
  }

  static platform::fs::FileStatus statusOf(const std::filesystem::path& path) {
    auto status = platform::fs::statNoFollow(path).value();
    if (!status) throw std::runtime_error("missing " + path.string());
    return *status;
  }

  TemporaryFolder temporary_;
  std::filesystem::path folder_;
  std::filesystem::path file_;
};

TEST_F(RootOwnedFileOnDisk, TheReaderTakesOnlyWhatRootAloneCanChange) {
  const struct {
    const char* what;
    std::function<void(RootOwnedFileOnDisk&)> arrange;
    bool read;
  } cases[] = {
      {"0:0 file 0644 in a 0:0 folder 0755",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.file_, 0, 0, 0644);
       },
       true},
      {"owner 0 with group 20 and 0644",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.file_, 0, 20, 0644);
       },
       true},
      {"a group-writable file 0664",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.file_, 0, 0, 0664);
       },
       false},
      {"an other-writable file 0646",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.file_, 0, 0, 0646);
       },
       false},
      {"a file of user 501",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.file_, 501, 20, 0644);
       },
       false},
      {"a folder of user 501",
       [](auto& t) {
         t.makeFolder(501, 0755);
         t.makeFile(t.file_, 0, 0, 0644);
       },
       false},
      {"a group-writable folder",
       [](auto& t) {
         t.makeFolder(0, 0775);
         t.makeFile(t.file_, 0, 0, 0644);
       },
       false},
      {"a linked folder",
       [](auto& t) {
         const auto real = t.temporary_ / "real";
         ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
         t.makeFile(real / "policy.json", 0, 0, 0644);
         ASSERT_EQ(::symlink(real.c_str(), t.folder_.c_str()), 0);
       },
       false},
      {"a linked file",
       [](auto& t) {
         t.makeFolder(0, 0755);
         t.makeFile(t.folder_ / "real.json", 0, 0, 0644);
         ASSERT_EQ(::symlink("real.json", t.file_.c_str()), 0);
       },
       false},
      {"a folder in place of the file",
       [](auto& t) {
         t.makeFolder(0, 0755);
         ASSERT_EQ(::mkdir(t.file_.c_str(), 0755), 0);
       },
       false},
      {"no file", [](auto& t) { t.makeFolder(0, 0755); }, false},
      {"no folder", [](auto&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder_);
    std::filesystem::remove_all(temporary_ / "real");
    c.arrange(*this);
    const auto bytes = read(file_, fileSystemAttributes);
    EXPECT_EQ(bytes.has_value(), c.read);
    if (c.read && bytes) {
      EXPECT_EQ(*bytes, toBytes("{\"v\":1}"));
    }
  }
}

TEST_F(RootOwnedFileOnDisk, TheOpenedFileIsCheckedAgain) {
  // The attributes say all is well, but the file read is group-writable: a
  // file swapped in after the check is not read.
  makeFolder(0, 0755);
  makeFile(file_, 0, 0, 0664);
  const AttributeReader claimsTrusted = [](const std::filesystem::path& path) {
    const bool isFolder = path.filename() == "Marvane";
    return FileAttributes{0, isFolder ? 0755 : 0644,
                          isFolder ? FileType::directory : FileType::regular};
  };
  EXPECT_FALSE(read(file_, claimsTrusted).has_value());
  ASSERT_EQ(::chmod(file_.c_str(), 0644), 0);
  EXPECT_TRUE(read(file_, claimsTrusted).has_value());
  // Without attributes nothing is read.
  EXPECT_FALSE(read(file_, [](const auto&) { return std::nullopt; }).has_value());
  EXPECT_FALSE(read(file_, nullptr).has_value());
}

TEST_F(RootOwnedFileOnDisk, TheWriterLeavesFolderAndFileRootsAlone) {
  write(toBytes("first"), file_);
  write(toBytes("second"), file_);
  const auto folder = statusOf(folder_);
  EXPECT_EQ(folder.type, FileType::directory);
  EXPECT_EQ(folder.owner, 0u);
  EXPECT_EQ(folder.group, 0u);
  EXPECT_EQ(folder.mode, 0755u);
  const auto file = statusOf(file_);
  EXPECT_EQ(file.type, FileType::regular);
  EXPECT_EQ(file.owner, 0u);
  EXPECT_EQ(file.group, 0u);
  EXPECT_EQ(file.mode, 0644u);
  EXPECT_EQ(read(file_, fileSystemAttributes), toBytes("second"));
  // Nothing but the file: no temporary file is left behind.
  EXPECT_EQ(platform::fs::listFolder(folder_).value(), std::vector<std::string>{"policy.json"});
}

TEST_F(RootOwnedFileOnDisk, TheWriterRepairsAChangedFolderAndFile) {
  makeFolder(501, 0777);
  makeFile(file_, 501, 20, 0666);
  write(toBytes("mine"), file_);
  EXPECT_EQ(statusOf(folder_).owner, 0u);
  EXPECT_EQ(statusOf(folder_).mode, 0755u);
  EXPECT_EQ(statusOf(file_).owner, 0u);
  EXPECT_EQ(statusOf(file_).mode, 0644u);
  EXPECT_EQ(read(file_, fileSystemAttributes), toBytes("mine"));
}

TEST_F(RootOwnedFileOnDisk, TheWriterReplacesALinkedFolderWithARealOne) {
  const auto real = temporary_ / "real";
  ASSERT_EQ(::mkdir(real.c_str(), 0755), 0);
  makeFile(real / "policy.json", 0, 0, 0644);
  ASSERT_EQ(::symlink(real.c_str(), folder_.c_str()), 0);
  EXPECT_FALSE(read(file_, fileSystemAttributes).has_value());

  write(toBytes("mine"), file_);
  EXPECT_EQ(statusOf(folder_).type, FileType::directory);
  EXPECT_EQ(read(file_, fileSystemAttributes), toBytes("mine"));
  // The link's target is untouched.
  EXPECT_EQ(platform::fs::readFile(real / "policy.json").value(), toBytes("{\"v\":1}"));
}

TEST_F(RootOwnedFileOnDisk, TheWriterRemovesAFileInPlaceOfTheFolder) {
  makeFile(folder_, 0, 0, 0644);
  write(toBytes("mine"), file_);
  EXPECT_EQ(statusOf(folder_).type, FileType::directory);
  EXPECT_EQ(read(file_, fileSystemAttributes), toBytes("mine"));
}

TEST_F(RootOwnedFileOnDisk, TheWriterMakesMissingParents) {
  const platform::Paths paths(temporary_.path(), platform::User{0, "/root"});
  write(toBytes("name"), policy(paths));
  EXPECT_EQ(read(policy(paths), fileSystemAttributes), toBytes("name"));
}

TEST_F(RootOwnedFileOnDisk, AFailedStepIsThrown) {
  // A folder in place of the file cannot be replaced by the rename.
  makeFolder(0, 0755);
  ASSERT_EQ(::mkdir(file_.c_str(), 0755), 0);
  platform::fs::writeFileAtomically(file_ / "inside", toBytes("x"));
  EXPECT_THROW(write(toBytes("mine"), file_), platform::fs::FsError);
}

}  // namespace
}  // namespace MacIPC::RootOwnedFile
