// The build numbers the guardian's keeper and update flow compare and the extension tells its
// peers, and the "updating" marker the guardian writes and both read.

#include "lib/health/bundle_build.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "lib/health/updating_marker.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/paths/paths.hpp"

namespace MacHealth {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder tree of its own, with the guardian folder in place, and a manual clock.
// Marker tests then depend on set times and not on how long the test takes.
class BuildsAndMarker : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs from sharing a folder. The comma expression
  // empties and creates the root before Paths gets it. It relies on root_ being declared ahead of
  // paths_, because members are initialised in the order of their declaration.
  BuildsAndMarker()
      : root_(fs::temp_directory_path() /
              ("marvane-builds-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        paths_((fs::remove_all(root_), fs::create_directories(root_), root_),
               platform::User{0, "/root"}) {
    platform::fs::createFolder(paths_.guardianFolder(), {.mode = 0755, .owner = 0, .group = 0});
  }
  ~BuildsAndMarker() override { fs::remove_all(root_); }

  void writeInfo(const fs::path& bundle, const std::string& plist) {
    platform::fs::createFolder(bundle / "Contents");
    platform::fs::writeFileAtomically(bundle / "Contents/Info.plist", platform::toBytes(plist));
  }
  // The version is inserted as a whole XML element, so a test can also choose the element's type,
  // such as an integer in place of a string.
  static std::string withVersion(const std::string& version) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
           "<key>CFBundleVersion</key>" +
           version + "</dict></plist>";
  }

  fs::path root_;
  platform::Paths paths_;
  platform::ManualClock clock_;
};

TEST_F(BuildsAndMarker, ABuildIsAWholeDecimalNumberWithinSixtyFourBits) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> build;
  };
  const Case cases[] = {
      {"120", 120},
      {"+7", 7},
      {"-3", -3},
      {"0042", 42},
      {"9223372036854775807", 9223372036854775807},
      {"1.2.3", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-3", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"12a", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  const fs::path bundle = root_ / "Marvane.app";
  // Each text goes through the bare parser and through a bundle's Info.plist, so both ways must
  // agree on what a build is. 9223372036854775807 is the largest signed 64-bit value and still
  // counts, while twenty nines overflow and give none instead of a clamped number.
  for (const auto& c : cases) {
    EXPECT_EQ(buildNumber(c.text), c.build) << c.text;
    writeInfo(bundle, withVersion(std::string("<string>") + c.text + "</string>"));
    EXPECT_EQ(bundleBuild(bundle), c.build) << c.text;
  }
}

TEST_F(BuildsAndMarker, ABundleWithoutAReadableBuildHasNone) {
  const fs::path bundle = root_ / "Marvane.app";
  EXPECT_EQ(bundleBuild(bundle), std::nullopt) << "no Info.plist";
  writeInfo(bundle, withVersion("<integer>12</integer>"));
  EXPECT_EQ(bundleBuild(bundle), std::nullopt) << "not a string";
  writeInfo(bundle, "not a property list");
  EXPECT_EQ(bundleBuild(bundle), std::nullopt);
  // White space after the root element is legal XML, so the size is what rules this list out: the
  // padding alone is 1 MiB and the list comes on top.
  writeInfo(bundle, withVersion("<string>12</string>") + std::string(1024 * 1024, ' '));
  EXPECT_EQ(bundleBuild(bundle), std::nullopt) << "over 1 MiB";

  // The link's target is a good list with build 12, as the last check confirms by reading it
  // directly. The missing build is thus due to the link.
  writeInfo(root_ / "Other.app", withVersion("<string>12</string>"));
  fs::remove(bundle / "Contents/Info.plist");
  fs::create_symlink(root_ / "Other.app/Contents/Info.plist", bundle / "Contents/Info.plist");
  EXPECT_EQ(bundleBuild(bundle), std::nullopt) << "a link";
  EXPECT_EQ(bundleBuild(root_ / "Other.app"), 12);
}

TEST_F(BuildsAndMarker, TheMarkerIsFreshForThirtySecondsOfTheClockEitherSide) {
  EXPECT_FALSE(UpdatingMarker::isFresh(paths_, clock_)) << "no marker";
  UpdatingMarker::touch(paths_, clock_);
  struct stat info {};
  ASSERT_EQ(::lstat(UpdatingMarker::file(paths_).c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  // The file's time comes from the clock passed in, not from the system, which lets the readers
  // below be placed at exact distances from it.
  EXPECT_EQ(info.st_mtim.tv_sec, static_cast<time_t>(clock_.now().secondsSince1970()));

  // A negative offset puts the reader before the marker, as after a clock set back. The distance
  // counts in both directions and the limit itself is outside: 29 is fresh, 30 is not.
  for (const double offset : {0.0, 29.0, -29.0}) {
    platform::ManualClock reader(clock_.now().adding(offset));
    EXPECT_TRUE(UpdatingMarker::isFresh(paths_, reader)) << offset;
  }
  for (const double offset : {30.0, -30.0, 3600.0}) {
    platform::ManualClock reader(clock_.now().adding(offset));
    EXPECT_FALSE(UpdatingMarker::isFresh(paths_, reader)) << offset;
  }
}

TEST_F(BuildsAndMarker, AReaderMayGiveTheMarkerALongerLife) {
  UpdatingMarker::touch(paths_, clock_);
  // 30 seconds is stale under the default life but fresh here. The longer life keeps the same
  // edges, with 299 inside and 300 outside on either side.
  for (const double offset : {30.0, 299.0, -299.0}) {
    platform::ManualClock reader(clock_.now().adding(offset));
    EXPECT_TRUE(UpdatingMarker::isFresh(paths_, reader, 300)) << offset;
  }
  for (const double offset : {300.0, -300.0}) {
    platform::ManualClock reader(clock_.now().adding(offset));
    EXPECT_FALSE(UpdatingMarker::isFresh(paths_, reader, 300)) << offset;
  }
}

TEST_F(BuildsAndMarker, OnlyARegularFileOfRootsIsAMarker) {
  const auto marker = UpdatingMarker::file(paths_);
  UpdatingMarker::touch(paths_, clock_);
  // Only the owner changes; the time and the name stay good, so the refusal rests on the owner.
  // Giving a file to user 1 needs root rights.
  ASSERT_EQ(::lchown(marker.c_str(), 1, 1), 0);
  EXPECT_FALSE(UpdatingMarker::isFresh(paths_, clock_)) << "not root's";

  fs::remove(marker);
  UpdatingMarker::touch(paths_, clock_);
  // The link leads to a real marker that is fresh and root's, so following it would answer true.
  // The link itself has to be what is judged.
  fs::rename(marker, paths_.guardianFolder() / "elsewhere");
  fs::create_symlink(paths_.guardianFolder() / "elsewhere", marker);
  EXPECT_FALSE(UpdatingMarker::isFresh(paths_, clock_)) << "a link";
  // Touching must put a new file in place of the link. Updating the link's target instead would
  // leave a link that isFresh keeps turning down.
  UpdatingMarker::touch(paths_, clock_);
  EXPECT_TRUE(UpdatingMarker::isFresh(paths_, clock_)) << "a touch replaces the link";
}

}  // namespace
}  // namespace MacHealth
