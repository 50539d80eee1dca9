#include "lib/ipc/shared_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace MacIPC {
namespace {

using platform::fs::testing::TemporaryFolder;

class SharedFolderTest : public ::testing::Test {
 protected:
  TemporaryFolder root_;
  platform::Paths paths_{root_.path(), platform::User{::getuid(), "/home/alice"}};
  std::filesystem::path home_ = root_.path() / "home" / "alice";
  std::filesystem::path container_ =
      home_ / "Library" / "Group Containers" / "R5KX8WQ3TE.in.corvella.marvane.mac";
  std::filesystem::path fallback_ = home_ / "Library" / "Application Support" / "Marvane";
};

TEST_F(SharedFolderTest, WithATeamItIsTheGroupContainerMadeOnFirstUse) {
  const SharedFolder shared(paths_, "R5KX8WQ3TE");
  EXPECT_FALSE(std::filesystem::exists(container_));
  EXPECT_EQ(shared.url(), container_);
  const auto status = platform::fs::statNoFollow(container_).value();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->type, platform::fs::FileType::directory);
  EXPECT_EQ(status->mode, 0700u);
  EXPECT_EQ(shared.url(), container_);  // an existing folder is fine
}

TEST_F(SharedFolderTest, WithoutAUsableTeamItIsTheUsersApplicationSupportFolder) {
  for (const std::optional<std::string>& team :
       {std::optional<std::string>(), std::optional<std::string>("R5KX8WQ3TE/../../x"),
        std::optional<std::string>("a/b")}) {
    EXPECT_EQ(SharedFolder(paths_, team).url(), fallback_) << team.value_or("(none)");
  }
  EXPECT_TRUE(std::filesystem::is_directory(fallback_));
}

TEST_F(SharedFolderTest, EveryEntryLiesInTheFolder) {
  const SharedFolder shared(paths_, "R5KX8WQ3TE");
  const struct {
    std::filesystem::path actual;
    const char* name;
  } cases[] = {
      {shared.policyMirror(), "policy.mirror.json"},
      {shared.beats(), "beats"},
      {shared.doors(), "doors.json"},
      {shared.requests(), "requests"},
      {shared.usage(), "usage"},
      {shared.sitesToday(), "sites-today.json"},
      {shared.agentPermissions(), "agent.permissions.json"},
      {shared.safariWatch(), "safari-watch.json"},
      {shared.safariAnswer(), "safari-answer.json"},
      {*shared.safariStatus("safari-status.json"), "safari-status.json"},
      {*shared.safariStatus("..status"), "..status"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, container_ / c.name);
}

TEST_F(SharedFolderTest, ASafariStatusNameThatCouldLeaveTheFolderIsRefused) {
  const SharedFolder shared(paths_, "R5KX8WQ3TE");
  for (const std::string name : {"", ".", "..", "../policy.json", "a/b", "/etc/passwd"}) {
    EXPECT_FALSE(shared.safariStatus(name).has_value()) << name;
  }
  EXPECT_FALSE(shared.safariStatus(std::string("a\0b", 3)).has_value());
}

TEST_F(SharedFolderTest, AFolderThatCannotBeMadeIsStillNamed) {
  // A file where the home's Library folder should be.
  platform::fs::createFolder(home_);
  platform::fs::writeFileAtomically(home_ / "Library", platform::toBytes("x"));
  EXPECT_EQ(SharedFolder(paths_, std::nullopt).url(), fallback_);
  EXPECT_FALSE(std::filesystem::exists(fallback_));
}

}  // namespace
}  // namespace MacIPC
