#include "lib/browsers/managed_preferences.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "lib/browsers/lock_in_read_back.hpp"
#include "lib/browsers/managed_forced_preferences.hpp"
#include "lib/browsers/tests/managed_files_fixture.hpp"
#include "platform/fs/folders.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;
using platform::json::Json;

class ManagedPreferencesFilesTest : public ::testing::Test {
 protected:
  testing::ManagedFiles managed;
  ManagedPreferencesFiles files{managed.managed()};
};

TEST_F(ManagedPreferencesFilesTest, AnswersTheKeyOfADictionaryFile) {
  managed.writeDomain("com.google.Chrome", {{"DnsOverHttpsMode", "off"}, {"Level", 2}});
  EXPECT_EQ(files.forced("DnsOverHttpsMode", "com.google.Chrome"), plist::Value("off"));
  EXPECT_EQ(files.forced("Level", "com.google.Chrome"), plist::Value(2));
  EXPECT_EQ(files.forced("Missing", "com.google.Chrome"), std::nullopt);
  EXPECT_EQ(files.forced("Level", "com.brave.Browser"), std::nullopt);
}

TEST_F(ManagedPreferencesFilesTest, WhatDoesNotReadIsNotForced) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases{
      {"not a property list", "not a plist"},
      {"an array at the root",
       "<?xml version=\"1.0\"?><plist "
       "version=\"1.0\"><array><string>Level</string></array></plist>"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    managed.write("/Library/Managed Preferences/com.google.Chrome.plist", c.text);
    EXPECT_EQ(files.forced("Level", "com.google.Chrome"), std::nullopt) << c.name;
  }
  // A domain that would name another folder's file.
  managed.writeDomain("com.google.Chrome", {{"Level", 2}});
  EXPECT_EQ(files.forced("Level", "../Managed Preferences/com.google.Chrome"), std::nullopt);
  EXPECT_EQ(files.forced("Level", ""), std::nullopt);
}

TEST_F(ManagedPreferencesFilesTest, OnlyRootOwnedFilesWritableByRootAloneCount) {
  const auto file = managed.writeDomain("com.google.Chrome", {{"Level", 2}});
  ASSERT_EQ(::chmod(file.c_str(), 0646), 0);
  EXPECT_EQ(files.forced("Level", "com.google.Chrome"), std::nullopt);
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_EQ(::chown(file.c_str(), 501, 20), 0);
  EXPECT_EQ(files.forced("Level", "com.google.Chrome"), std::nullopt);

  // A link to a sound file is not the file itself.
  ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
  const auto link = managed.managed() / "com.brave.Browser.plist";
  std::filesystem::create_symlink(file, link);
  EXPECT_EQ(files.forced("Level", "com.brave.Browser"), std::nullopt);
  EXPECT_EQ(files.forced("Level", "com.google.Chrome"), plist::Value(2));
}

TEST_F(ManagedPreferencesFilesTest, WrittenIsTheFilesModificationTime) {
  EXPECT_EQ(files.written("com.google.Chrome"), std::nullopt);
  const auto file = managed.writeDomain("com.google.Chrome", {{"Level", 2}});
  const auto when = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
  std::filesystem::last_write_time(file, when);
  const auto written = files.written("com.google.Chrome");
  ASSERT_TRUE(written);
  const auto status = platform::fs::statNoFollow(file).value();
  EXPECT_EQ(*written, status->modified);
}

// The Linux browsers' own policy files, answered in the profile's keys.
class ForcedPreferencesTest : public ::testing::Test {
 protected:
  void writeJson(std::string_view systemPath, const Json& json) const {
    managed.write(systemPath, json.dump());
  }
  // The profile's policies as the browsers' own policy files.
  void layPolicies(const LockInProfile& profile) const {
    for (const auto browser : {LockedBrowser::chrome, LockedBrowser::edge, LockedBrowser::brave}) {
      writeJson(std::string(ForcedPreferences::chromiumPolicyFolder(browser)) + "/lockin.json",
                testing::jsonFromPlist(plist::Value(profile.policies(browser))));
    }
    auto firefox = profile.policies(LockedBrowser::firefox);
    // macOS-only settings a Linux policies file does not carry.
    firefox.erase("EnterprisePoliciesEnabled");
    firefox.erase("DisableMacOSUserPolicies");
    writeJson("/etc/firefox/policies/policies.json",
              Json{{"policies", testing::jsonFromPlist(plist::Value(firefox))}});
  }

  testing::ManagedFiles managed;
  ForcedPreferences forced{managed.paths()};
};

TEST_F(ForcedPreferencesTest, TheProfilesPoliciesInTheBrowsersFilesReadBackInstalled) {
  layPolicies(LockInProfile::current());
  const auto result = LockInReadBack::read(LockInProfile::current(), forced);
  EXPECT_EQ(result.state, LockInReadBack::State{LockInReadBack::State::Kind::installed});
  EXPECT_EQ(result.installedVersion, std::nullopt);

  // Through the system's composition as well, with no managed-preference files.
  const auto system = systemManagedPreferences(managed.paths());
  EXPECT_EQ(LockInReadBack::read(LockInProfile::current(), *system).state.kind,
            LockInReadBack::State::Kind::installed);

  // The private-windows-allowed variant is missing a wanted key.
  layPolicies(LockInProfile::current(false));
  const auto partial = LockInReadBack::read(LockInProfile::current(), forced);
  EXPECT_EQ(partial.browsers.at(LockedBrowser::edge),
            (LockInReadBack::BrowserState{LockInReadBack::BrowserState::Kind::different,
                                          {"InPrivateModeAvailability"}}));
}

TEST_F(ForcedPreferencesTest, ChromiumFilesMergeInNameOrderTheLaterWinning) {
  writeJson("/etc/opt/chrome/policies/managed/a.json",
            {{"DnsOverHttpsMode", "automatic"}, {"A", 1}});
  writeJson("/etc/opt/chrome/policies/managed/b.json", {{"DnsOverHttpsMode", "off"}});
  managed.write("/etc/opt/chrome/policies/managed/c.json", "{not json");
  writeJson("/etc/opt/chrome/policies/managed/.hidden.json", {{"A", 2}});
  EXPECT_EQ(forced.forced("DnsOverHttpsMode", "com.google.Chrome"), plist::Value("off"));
  EXPECT_EQ(forced.forced("A", "com.google.Chrome"), plist::Value(1));
  // Each browser reads its own folder only.
  EXPECT_EQ(forced.forced("DnsOverHttpsMode", "com.brave.Browser"), std::nullopt);
  EXPECT_EQ(forced.forced("DnsOverHttpsMode", "in.corvella.marvane.mac.lockin"), std::nullopt);
}

TEST_F(ForcedPreferencesTest, FirefoxReadsTheFirstPoliciesFileInForce) {
  EXPECT_EQ(forced.forced("EnterprisePoliciesEnabled", "org.mozilla.firefox"), std::nullopt);
  writeJson("/usr/lib/firefox-esr/distribution/policies.json",
            {{"policies", {{"DisableEncryptedClientHello", true}}}});
  EXPECT_EQ(forced.forced("DisableEncryptedClientHello", "org.mozilla.firefox"),
            plist::Value(true));
  EXPECT_EQ(forced.forced("EnterprisePoliciesEnabled", "org.mozilla.firefox"), plist::Value(true));
  EXPECT_EQ(forced.forced("DisableMacOSUserPolicies", "org.mozilla.firefox"), plist::Value(true));

  writeJson("/etc/firefox/policies/policies.json", {{"policies", {{"Proxy", {{"Mode", "none"}}}}}});
  EXPECT_EQ(forced.forced("DisableEncryptedClientHello", "org.mozilla.firefox"), std::nullopt);
  EXPECT_EQ(forced.forced("Proxy", "org.mozilla.firefox"),
            plist::Value(plist::Dictionary{{"Mode", "none"}}));

  // A file without a policies object is passed over.
  writeJson("/etc/firefox/policies/policies.json", {{"policies", "none"}});
  EXPECT_EQ(forced.forced("DisableEncryptedClientHello", "org.mozilla.firefox"),
            plist::Value(true));
}

TEST_F(ForcedPreferencesTest, PolicyFilesAUserCanWriteCountForNothing) {
  writeJson("/etc/opt/chrome/policies/managed/a.json", {{"A", 1}});
  const auto file = managed.paths().resolve("/etc/opt/chrome/policies/managed/a.json");
  ASSERT_EQ(::chown(file.c_str(), 1000, 1000), 0);
  EXPECT_EQ(forced.forced("A", "com.google.Chrome"), std::nullopt);
  ASSERT_EQ(::chown(file.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(file.parent_path().c_str(), 0775), 0);
  EXPECT_EQ(forced.forced("A", "com.google.Chrome"), std::nullopt);
}

TEST(PlistFromJson, ValuesKeepTheirKinds) {
  EXPECT_EQ(plistFromJson(Json(true)), plist::Value(true));
  EXPECT_EQ(plistFromJson(Json(1)), plist::Value(1));
  EXPECT_EQ(plistFromJson(Json(-3)), plist::Value(-3));
  EXPECT_EQ(plistFromJson(Json(1.5)), plist::Value(1.5));
  EXPECT_EQ(plistFromJson(Json("off")), plist::Value("off"));
  EXPECT_EQ(
      plistFromJson(Json::parse(R"({"a":[1,"b"],"c":{}})")),
      plist::Value(plist::Dictionary{{"a", plist::Array{1, "b"}}, {"c", plist::Dictionary{}}}));
  EXPECT_EQ(plistFromJson(Json(nullptr)), std::nullopt);
  EXPECT_EQ(plistFromJson(Json::parse(R"([1,null])")), std::nullopt);
  EXPECT_EQ(plistFromJson(Json(18446744073709551615ULL)), std::nullopt);
}

}  // namespace
}  // namespace MacBrowsers
