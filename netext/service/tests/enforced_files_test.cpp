#include "netext/service/enforced_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
  ASSERT_TRUE(files.prepare());
  EXPECT_EQ(modeOf(files.folder()), 0700u) << "a loosened folder is set back";

  ASSERT_TRUE(files.write("policy.json", bytes("{}")));
  EXPECT_EQ(modeOf(files.path("policy.json")), 0600u);
  EXPECT_EQ(readText("policy.json"), "{}");
}

TEST_F(EnforcedFilesTest, UntrustedFilesReadAsAbsent) {
  ASSERT_TRUE(files.write("device.json", bytes("mac-1")));
  ::chmod(files.path("device.json").c_str(), 0666);
  EXPECT_FALSE(files.read("device.json")) << "writable by others";

  EnforcedFiles otherOwner(files.folder(), calls, ::geteuid() + 1);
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
  ASSERT_TRUE(files.prepare());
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
  EnforcedFiles breaking(files.folder(), failing);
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

}  // namespace
}  // namespace netext::service
