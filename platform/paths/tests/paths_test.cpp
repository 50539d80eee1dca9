/*
 * Pins down the folder layout that a Paths object derives from a root directory and a user. The
 * same suffixes are expected below the real root and below a temporary one. The other tests cover
 * refused input, which shows as an exception from the constructor but as an empty optional from
 * groupContainer.
 */
#include "platform/paths/paths.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {
namespace {

const User kAlice{501, "/home/alice"};

TEST(Paths, EveryFolderUnderTheDefaultRoot) {
  const Paths paths("/", kAlice);
  const struct {
    std::filesystem::path actual;
    const char* expected;
  } cases[] = {
      {paths.guardianFolder(), "/Library/Application Support/Marvane"},
      {paths.extensionFolder(), "/root/Library/Application Support/Marvane"},
      {paths.applicationsFolder(), "/Applications"},
      {paths.application(), "/Applications/Marvane.app"},
      {paths.systemExtensionsFolder(),
       "/Applications/Marvane.app/Contents/Library/SystemExtensions"},
      {paths.servicesFolder(), "/run/marvane/services"},
      {paths.notificationsFolder(), "/run/marvane/notify"},
      {paths.userNotificationsFolder(), "/run/user/501/marvane/notify"},
      {paths.userHome(), "/home/alice"},
      {paths.userApplicationSupport(), "/home/alice/Library/Application Support"},
      {*paths.groupContainer("R5KX8WQ3TE.in.corvella.marvane.mac"),
       "/home/alice/Library/Group Containers/R5KX8WQ3TE.in.corvella.marvane.mac"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, std::filesystem::path(c.expected));
}

TEST(Paths, ATemporaryRootHoldsEveryFolder) {
  const Paths paths("/tmp/system", kAlice);
  EXPECT_EQ(paths.guardianFolder(), "/tmp/system/Library/Application Support/Marvane");
  EXPECT_EQ(paths.extensionFolder(), "/tmp/system/root/Library/Application Support/Marvane");
  EXPECT_EQ(paths.notificationsFolder(), "/tmp/system/run/marvane/notify");
  EXPECT_EQ(paths.userNotificationsFolder(), "/tmp/system/run/user/501/marvane/notify");
  // The home moves below the root too, so nothing of a temporary system lands in the real
  // /home/alice.
  EXPECT_EQ(paths.userApplicationSupport(), "/tmp/system/home/alice/Library/Application Support");
}

TEST(Paths, ResolveNeverClimbsAboveTheRoot) {
  // The trailing slash must not survive: as paths, "/tmp/system/" and "/tmp/system" compare
  // unequal.
  const Paths paths("/tmp/system/", kAlice);
  EXPECT_EQ(paths.resolve("/"), "/tmp/system");
  EXPECT_EQ(paths.resolve("/etc/../var"), "/tmp/system/var");
  // A climb past the top is dropped. Joined as plain text, this would be
  // /tmp/system/../../etc/passwd, which is the real /etc/passwd.
  EXPECT_EQ(paths.resolve("/../../etc/passwd"), "/tmp/system/etc/passwd");
  EXPECT_EQ(paths.resolve("run/x"), "/tmp/system/run/x");
}

TEST(Paths, AGroupThatIsNoSingleFileNameHasNoContainer) {
  const Paths paths("/", kAlice);
  for (const char* group : {"", ".", "..", "a/b", "../x", "/"}) {
    EXPECT_FALSE(paths.groupContainer(group).has_value()) << group;
  }
  // The explicit length keeps the NUL in the view; from the bare literal it would end after "a", a
  // valid name.
  EXPECT_FALSE(paths.groupContainer(std::string_view("a\0b", 3)).has_value());
  // Only the whole names "." and ".." are refused, not a name that starts with dots.
  EXPECT_TRUE(paths.groupContainer("..team").has_value());
}

TEST(Paths, RefusesARelativeRootOrHome) {
  EXPECT_THROW(Paths("tmp/system", kAlice), std::invalid_argument);
  EXPECT_THROW(Paths("/", User{501, "home/alice"}), std::invalid_argument);
}

TEST(Paths, CurrentUserIsTheProcessUserWithAnAbsoluteHome) {
  const User user = currentUser();
  EXPECT_EQ(user.uid, ::getuid());
  EXPECT_TRUE(user.home.is_absolute());
}

}  // namespace
}  // namespace platform
