#include "lib/browsers/browser_copies.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "lib/browsers/profile_files.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace MacBrowsers {
namespace {

namespace fs = std::filesystem;
using Source = MarvaneCopy::Source;
using platform::Date;

Date realNow() {
  using namespace std::chrono;
  return Date(duration<double>(system_clock::now().time_since_epoch()).count());
}

class LaidOutProfiles : public ::testing::Test {
 protected:
  fs::path chrome() const { return BrowserCopies::dataFolder(LockedBrowser::chrome, home_); }
  fs::path firefox() const { return BrowserCopies::dataFolder(LockedBrowser::firefox, home_); }

  static void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A "Preferences"-style document listing one extension id.
  static std::string listing(const std::string& id, const std::string& setting) {
    return R"({"extensions":{"settings":{")" + id + R"(":)" + setting + "}}}";
  }

  std::optional<std::vector<MarvaneCopy>> readChrome(Date now = realNow()) const {
    return BrowserCopies::read(LockedBrowser::chrome, home_, now, ids_);
  }

  platform::fs::testing::TemporaryFolder temporary_;
  fs::path home_ = temporary_.path();
  MarvaneExtension ids_;
};

TEST_F(LaidOutProfiles, ChromiumFolderPresence) {
  EXPECT_FALSE(readChrome());
  EXPECT_FALSE(BrowserCopies::onlyOlderCopies(LockedBrowser::chrome, home_, realNow(), ids_));
  put(chrome() / "Guest Profile" / "Preferences", "{}");
  put(chrome() / "System Profile" / "Preferences", "{}");
  EXPECT_FALSE(readChrome());
  put(chrome() / "Default" / "Preferences", "{}");
  EXPECT_EQ(readChrome(), std::vector<MarvaneCopy>{});
}

TEST_F(LaidOutProfiles, SecurePreferencesWinAndOldCopiesAreTooOld) {
  put(chrome() / "Default" / "Secure Preferences",
      listing(ids_.chromeID, R"({"path":"ext/1.1.0_0","state":1})"));
  put(chrome() / "Default" / "Preferences", listing(ids_.chromeID, R"({"path":"ext/1.5.0_0"})"));
  const auto copies = readChrome();
  ASSERT_TRUE(copies);
  ASSERT_EQ(copies->size(), 1u);
  EXPECT_EQ(copies->front(),
            (MarvaneCopy{"Default", Source::chromeWebStore, "1.1.0", true, false}));
  EXPECT_TRUE(copies->front().tooOldToConnect());
  EXPECT_TRUE(BrowserCopies::onlyOlderCopies(copies));
}

TEST_F(LaidOutProfiles, DisableReasons) {
  struct Case {
    const char* setting;
    bool enabled;
    bool paused;
  };
  const Case cases[] = {
      {R"({"path":"p/1.3.0_0","disable_reasons":[4]})", false, true},
      {R"({"path":"p/1.3.0_0","disable_reasons":5})", false, true},
      {R"({"path":"p/1.3.0_0","disable_reasons":1})", false, false},
      {R"({"path":"p/1.3.0_0","disable_reasons":[],"state":1})", true, false},
      {R"({"path":"p/1.3.0_0","disable_reasons":[],"state":0})", false, false},
      {R"({"path":"p/1.3.0_0","state":0})", false, false},
      {R"({"path":"p/1.3.0_0","disable_reasons":"4"})", true, false},
  };
  for (const auto& c : cases) {
    put(chrome() / "Default" / "Preferences", listing(ids_.chromeID, c.setting));
    const auto copies = readChrome();
    ASSERT_TRUE(copies && copies->size() == 1) << c.setting;
    EXPECT_EQ(copies->front().enabled, c.enabled) << c.setting;
    EXPECT_EQ(copies->front().pausedForPermissions, c.paused) << c.setting;
  }
}

TEST_F(LaidOutProfiles, PathForms) {
  put(chrome() / "Default" / "Preferences",
      listing(ids_.developmentID, R"({"path":"/Users/dev/marvane-extension"})"));
  auto copies = readChrome();
  ASSERT_TRUE(copies && copies->size() == 1);
  EXPECT_EQ(copies->front(),
            (MarvaneCopy{"Default", Source::development, std::nullopt, true, false}));
  EXPECT_FALSE(copies->front().tooOldToConnect());

  // No path: no copy, and no scan of the extension folder either.
  put(chrome() / "Default" / "Preferences", listing(ids_.chromeID, R"({"state":1})"));
  fs::create_directories(chrome() / "Default" / "Extensions" / ids_.chromeID / "1.3.0_0");
  EXPECT_EQ(readChrome(), std::vector<MarvaneCopy>{});
}

TEST_F(LaidOutProfiles, JustAddedFolders) {
  put(chrome() / "Default" / "Preferences", "{}");
  const auto extensions = chrome() / "Default" / "Extensions";
  fs::create_directories(extensions / ids_.chromeID / "1.3.0_0");
  const Date now = realNow();
  auto copies = readChrome(now.adding(30));
  ASSERT_TRUE(copies);
  EXPECT_EQ(*copies,
            (std::vector<MarvaneCopy>{{"Default", Source::chromeWebStore, "1.3.0", true, false}}));
  EXPECT_EQ(readChrome(now.adding(660)), std::vector<MarvaneCopy>{});
  EXPECT_EQ(readChrome(now.adding(-70)), std::vector<MarvaneCopy>{});

  fs::create_directories(extensions / ids_.chromeID / "1.10.0_0");
  fs::create_directories(extensions / ids_.chromeID / "1.9.0_0");
  fs::create_directories(extensions / ids_.chromeID / "notes");
  copies = readChrome(now.adding(30));
  ASSERT_TRUE(copies && copies->size() == 1);
  EXPECT_EQ(copies->front().version, "1.10.0");

  // The development id is only ever found through the settings.
  fs::remove_all(extensions / ids_.chromeID);
  fs::create_directories(extensions / ids_.developmentID / "1.3.0_0");
  EXPECT_EQ(readChrome(now.adding(30)), std::vector<MarvaneCopy>{});
}

TEST_F(LaidOutProfiles, ProfileAndSourceOrder) {
  const std::string both = R"({"extensions":{"settings":{")" + *ids_.edgeID +
                           R"(":{"path":"e/1.4.0_0"},")" + ids_.chromeID +
                           R"(":{"path":"c/1.3.0_0"}}}})";
  put(chrome() / "Profile 1" / "Preferences", listing(ids_.chromeID, R"({"path":"c/1.3.0_0"})"));
  put(chrome() / "Default" / "Preferences", both);
  const auto copies = readChrome();
  ASSERT_TRUE(copies);
  EXPECT_EQ(*copies, (std::vector<MarvaneCopy>{
                         {"Default", Source::chromeWebStore, "1.3.0", true, false},
                         {"Default", Source::edgeAddOns, "1.4.0", true, false},
                         {"Profile 1", Source::chromeWebStore, "1.3.0", true, false},
                     }));
}

TEST_F(LaidOutProfiles, UnreadableFilesAddNothing) {
  put(chrome() / "Default" / "Preferences", "{not json");
  put(chrome() / "Profile 1" / "Preferences", listing(ids_.chromeID, R"({"path":"c/1.3.0_0"})"));
  put(home_ / "elsewhere.json", listing(ids_.chromeID, R"({"path":"c/1.3.0_0"})"));
  fs::create_symlink(home_ / "elsewhere.json", chrome() / "Default" / "Secure Preferences");
  const auto copies = readChrome();
  ASSERT_TRUE(copies);
  ASSERT_EQ(copies->size(), 1u);
  EXPECT_EQ(copies->front().profile, "Profile 1");
}

TEST_F(LaidOutProfiles, LinuxLocationIsReadToo) {
  put(home_ / ".config/google-chrome/Default/Preferences",
      listing(ids_.chromeID, R"({"path":"c/1.3.0_0"})"));
  const auto copies = readChrome();
  ASSERT_TRUE(copies && copies->size() == 1);
  EXPECT_EQ(copies->front().profile, "Default");
}

TEST_F(LaidOutProfiles, FirefoxProfiles) {
  EXPECT_FALSE(BrowserCopies::read(LockedBrowser::firefox, home_, realNow(), ids_));
  const auto absolute = home_ / "elsewhere" / "abs.profile";
  put(firefox() / "profiles.ini",
      "[General]\r\nStartWithLastProfile=1\r\n[Profile0]\r\nPath=Profiles/a.default\r\n"
      "IsRelative=1\r\n[Profile1]\r\nPath=Profiles/a.default\r\n[Profile2]\r\nPath=" +
          absolute.string() + "\r\nIsRelative=0\r\n[Profile3]\r\nPath=Profiles/b.other\r\n");
  const std::string addon = R"({"addons":[{},{"id":5},{"id":")" + ids_.firefoxID +
                            R"(","version":"1.3.1","userDisabled":true}]})";
  put(firefox() / "Profiles/a.default/extensions.json", addon);
  put(absolute / "extensions.json",
      R"({"addons":[{"id":")" + ids_.firefoxID + R"(","version":"1.2.0"}]})");
  const auto copies = BrowserCopies::read(LockedBrowser::firefox, home_, realNow(), ids_);
  ASSERT_TRUE(copies);
  EXPECT_EQ(*copies, (std::vector<MarvaneCopy>{
                         {"a.default", Source::firefoxAddOns, "1.3.1", false, false},
                         {"abs.profile", Source::firefoxAddOns, "1.2.0", true, false},
                     }));
}

TEST_F(LaidOutProfiles, FirefoxFreshAddOnFile) {
  put(firefox() / "profiles.ini", "[Profile0]\nPath=p\n");
  put(firefox() / "p" / "extensions" / (ids_.firefoxID + ".xpi"), "zip");
  const Date now = realNow();
  EXPECT_EQ(BrowserCopies::read(LockedBrowser::firefox, home_, now.adding(5), ids_),
            (std::vector<MarvaneCopy>{{"p", Source::firefoxAddOns, std::nullopt, true, false}}));
  EXPECT_EQ(BrowserCopies::read(LockedBrowser::firefox, home_, now.adding(601), ids_),
            std::vector<MarvaneCopy>{});
}

TEST(FirefoxProfilesIni, LineEndingsAndSections) {
  using ProfileFiles::FirefoxProfilePath;
  const auto lf = ProfileFiles::firefoxProfilePaths(platform::toBytes(
      "[P0]\nPath=a\n  IsRelative=1  \n[P1]\nName=x\n[P2]\nPath=b\nIsRelative=0\n"));
  const auto cr = ProfileFiles::firefoxProfilePaths(platform::toBytes(
      "[P0]\rPath=a\r  IsRelative=1  \r[P1]\rName=x\r[P2]\rPath=b\rIsRelative=0"));
  const std::vector<FirefoxProfilePath> expected{{"a", true}, {"b", false}};
  EXPECT_EQ(lf, expected);
  EXPECT_EQ(cr, expected);
  EXPECT_FALSE(ProfileFiles::firefoxProfilePaths(platform::toBytes("Path=\xff\n")));
  EXPECT_EQ(ProfileFiles::firefoxProfilePaths(platform::toBytes("")),
            std::vector<FirefoxProfilePath>{});
}

TEST(ExtensionVersions, Order) {
  EXPECT_FALSE(isOlderVersion("1.2", "1.2.0"));
  EXPECT_TRUE(isOlderVersion("0.9.9", "1.2.0"));
  EXPECT_FALSE(isOlderVersion("1.2.0.1", "1.2.0"));
  EXPECT_FALSE(isOlderVersion("", "1.2.0"));
  EXPECT_TRUE(isOlderVersion("1.9", "1.10"));
  EXPECT_FALSE(isOlderVersion("1.1a", "1.2.0"));
  EXPECT_TRUE(isOlderVersion("1..1", "1.2"));
  EXPECT_TRUE(isOlderVersion("-1", "0"));
  EXPECT_TRUE(isOlderVersion("+1", "2"));
  EXPECT_FALSE(isOlderVersion("+-1", "2"));
  EXPECT_FALSE(isOlderVersion("99999999999999999999", "1"));
  EXPECT_EQ(ProfileFiles::versionFromPath("a/b/1.4.2_0/"), "1.4.2");
  EXPECT_FALSE(ProfileFiles::versionFromPath("///"));
}

}  // namespace
}  // namespace MacBrowsers
