#include "netext/service/enforced_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "netext/service/tests/authority_state_fixture.hpp"
#include "platform/fs/folders.hpp"

namespace netext::service {
namespace {

using testing::StateTest;

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

platform::Bytes bytes(std::string_view text) { return platform::toBytes(text); }

using EnforcedFilesTest = StateTest;

TEST_F(EnforcedFilesTest, KeepsTheFolderPrivateAndItsFilesOwnerOnly) {
  EXPECT_EQ(modeOf(files.folder()), 0700u);
  ::chmod(files.folder().c_str(), 0755);
  ASSERT_TRUE(files.prepare().usable);
  EXPECT_EQ(modeOf(files.folder()), 0700u) << "a loosened folder is set back";

  ASSERT_TRUE(files.write("policy.json", bytes("{}")));
  EXPECT_EQ(modeOf(files.path("policy.json")), 0600u);
  EXPECT_EQ(readText("policy.json"), "{}");
}

TEST_F(EnforcedFilesTest, UntrustedFilesReadAsAbsent) {
  ASSERT_TRUE(files.write("device.json", bytes("mac-1")));
  ::chmod(files.path("device.json").c_str(), 0666);
  EXPECT_FALSE(files.read("device.json")) << "writable by others";

  EnforcedFiles otherOwner(files.folder(), folder.path(), calls, ::geteuid() + 1);
  ::chmod(files.path("device.json").c_str(), 0600);
  EXPECT_FALSE(otherOwner.read("device.json")) << "owned by someone else";
  EXPECT_TRUE(files.read("device.json"));

  std::filesystem::create_symlink(files.path("device.json"), files.path("lock.json"));
  EXPECT_FALSE(files.read("lock.json")) << "a link is never followed";
  EXPECT_FALSE(files.read("missing.json"));
}

TEST_F(EnforcedFilesTest, FindTellsARefusedFileFromAMissingOne) {
  EXPECT_FALSE(files.find("device.json").refused);
  ASSERT_TRUE(files.write("device.json", bytes("mac-1")));
  EXPECT_EQ(files.find("device.json").bytes, bytes("mac-1"));
  ::chmod(files.path("device.json").c_str(), 0620);
  const auto found = files.find("device.json");
  EXPECT_TRUE(found.refused);
  EXPECT_FALSE(found.bytes);
}

TEST_F(EnforcedFilesTest, PreparingTheFolderRemovesLeftoversOfCutWrites) {
  ASSERT_TRUE(files.write("lock.json", bytes("lock")));
  for (const auto name : {".lock.json.tmp-0123456789abcdef", ".policy.json.tmp-fedcba9876543210"}) {
    std::ofstream(files.path(name)) << "part of a write";
  }
  ASSERT_TRUE(files.prepare().usable);
  EXPECT_EQ(platform::fs::listFolder(files.folder()).value(),
            std::vector<std::string>{"lock.json"});
}

TEST_F(EnforcedFilesTest, RollbackRestoresAndDeletes) {
  ASSERT_TRUE(files.write("policy.json", bytes("old policy")));
  // Fail exactly the third rename, and let the rollback's renames through.
  class FailThird final : public platform::fs::SystemFileSystemCalls {
   public:
    int rename(const char* from, const char* to) override {
      if (++count == 3) {
        errno = EIO;
        return -1;
      }
      return SystemFileSystemCalls::rename(from, to);
    }
    int count = 0;
  } failing;
  EnforcedFiles breaking(files.folder(), folder.path(), failing);
  EXPECT_FALSE(breaking.commit({{"policy.json", bytes("new policy")},
                                {"spent.json", bytes("new spent")},
                                {"lock.json", bytes("new lock")}}));
  EXPECT_EQ(readText("policy.json"), "old policy");
  EXPECT_FALSE(exists("spent.json")) << "a file that was missing is deleted again";
  EXPECT_FALSE(exists("lock.json"));

  EXPECT_TRUE(files.commit({{"policy.json", bytes("new policy")}, {"spent.json", std::nullopt}}));
  EXPECT_EQ(readText("policy.json"), "new policy");
}

TEST_F(EnforcedFilesTest, MovesAndRemoves) {
  ASSERT_TRUE(files.write("policy.json", bytes("broken")));
  ASSERT_TRUE(files.write("policy.unreadable.json", bytes("older")));
  EXPECT_TRUE(files.move("policy.json", "policy.unreadable.json"));
  EXPECT_EQ(readText("policy.unreadable.json"), "broken");
  EXPECT_FALSE(exists("policy.json"));
  EXPECT_TRUE(files.remove("policy.unreadable.json"));
  EXPECT_TRUE(files.remove("policy.unreadable.json")) << "already gone counts as removed";
}

// A folder that is not root's alone, or that sits in one that is not, is refused: it goes aside
// whole, as found, a new folder takes its place, and only the files root alone wrote are copied
// into the new one. Files another account planted, or could have changed, stay behind.
TEST(EnforcedFilesFolder, AFolderNotOursAloneIsReplacedWithTheFilesThatCanBeTrusted) {
  namespace fs = std::filesystem;
  const uid_t other = ::geteuid() + 1000;
  const auto giveAway = [other](const fs::path& path) {
    ASSERT_EQ(::lchown(path.c_str(), other, other), 0) << path;
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path& root, const EnforcedFiles& files)> spoil;
    const char* refusedAt;  // below the root
    FolderFault fault;
    std::vector<std::string> kept;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"owned by another account, with a file it planted",
       [&](const fs::path&, const EnforcedFiles& files) {
         ASSERT_TRUE(files.write("policy.last-good.json", bytes("planted")));
         giveAway(files.path("policy.last-good.json"));
         giveAway(files.folder());
       },
       "Library/Marvane",
       FolderFault::otherOwner,
       {"lock.json", "policy.json"},
       {"policy.last-good.json"}},
      {"writable by its group, with a file all may write and a link",
       [](const fs::path& root, const EnforcedFiles& files) {
         ASSERT_TRUE(files.write("device.json", bytes("mac-1")));
         ASSERT_EQ(::chmod(files.path("device.json").c_str(), 0666), 0);
         std::ofstream(root / "elsewhere.json") << "{}";
         fs::create_symlink(root / "elsewhere.json", files.path("time-anchor.json"));
         ASSERT_EQ(::chmod(files.folder().c_str(), 0770), 0);
       },
       "Library/Marvane",
       FolderFault::writableByOthers,
       {"lock.json", "policy.json"},
       {"device.json", "time-anchor.json"}},
      {"a link to another folder",
       [](const fs::path& root, const EnforcedFiles& files) {
         fs::rename(files.folder(), root / "real");
         fs::create_symlink(root / "real", files.folder());
       },
       "Library/Marvane",
       FolderFault::link,
       {},
       {}},
      {"in a folder of another account",
       [&](const fs::path& root, const EnforcedFiles&) { giveAway(root / "Library"); },
       "Library",
       FolderFault::otherOwner,
       {"lock.json", "policy.json"},
       {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    testing::TemporaryFolder root;
    platform::fs::SystemFileSystemCalls calls;
    const EnforcedFiles files(root.path() / "Library" / "Marvane", root.path(), calls);
    ASSERT_TRUE(files.prepare().usable);
    ASSERT_TRUE(files.write("policy.json", bytes("policy")));
    ASSERT_TRUE(files.write("lock.json", bytes("lock")));
    each.spoil(root.path(), files);

    const auto prepared = files.prepare();
    ASSERT_TRUE(prepared.usable);
    ASSERT_TRUE(prepared.refusal);
    const auto& refusal = *prepared.refusal;
    EXPECT_EQ(refusal.untrusted, (UntrustedFolder{root.path() / each.refusedAt, each.fault}));
    EXPECT_EQ(refusal.kept, each.kept);
    EXPECT_EQ(refusal.left, each.left);
    EXPECT_EQ(refusal.aside, files.folder().string() + ".damaged");
    EXPECT_TRUE(fs::exists(fs::symlink_status(*refusal.aside))) << "kept as found";

    EXPECT_EQ(firstUntrustedFolder(files.folder(), root.path(), ::geteuid()), std::nullopt)
        << "the new folder and those above it are ours alone";
    EXPECT_EQ(modeOf(files.folder()), 0700u);
    EXPECT_EQ(platform::fs::listFolder(files.folder()).value(), each.kept);
    for (const auto& name : each.kept) {
      EXPECT_EQ(files.read(name), bytes(name == "lock.json" ? "lock" : "policy")) << name;
    }
  }
}

TEST(EnforcedFilesFolder, AFolderThatIsOursAloneIsLeftAsItIs) {
  testing::TemporaryFolder root;
  platform::fs::SystemFileSystemCalls calls;
  const EnforcedFiles files(root.path() / "Library" / "Marvane", root.path(), calls);
  ASSERT_TRUE(files.prepare().usable);
  ASSERT_TRUE(files.write("policy.json", bytes("policy")));
  const auto before = platform::fs::statNoFollow(files.folder()).value();

  const auto prepared = files.prepare();
  EXPECT_TRUE(prepared.usable);
  EXPECT_FALSE(prepared.refusal);
  EXPECT_EQ(platform::fs::statNoFollow(files.folder()).value()->inode, before->inode);
  EXPECT_EQ(platform::fs::listFolder(root.path() / "Library").value(),
            std::vector<std::string>{"Marvane"});
  EXPECT_EQ(files.read("policy.json"), bytes("policy"));
}

}  // namespace
}  // namespace netext::service
