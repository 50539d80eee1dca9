/*
 * Checks whether managed browser settings keep the extension, or the native host it talks to, out
 * of a browser. The first two tests give the Chromium and Firefox rules plain dictionaries. The
 * fixture tests go through keepsMarvaneOut, which gathers dictionaries from files for the
 * computer, the user and the Firefox application and applies those rules. Only when the settings
 * found would keep the extension out does it ask whether the machine is enrolled, and both have to
 * hold. Files that an ordinary user could have written are left out before the rules run.
 */
#include "lib/browsers/managed_browser_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "lib/browsers/tests/managed_files_fixture.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;
namespace Settings = ManagedBrowserSettings;
using platform::json::Json;

// Has to stay above the two strings that follow: kChromeID is read from it, and namespace-scope
// objects in one file are initialized from top to bottom.
const MarvaneExtension kManagedBrowserSettingsIDs;
const std::string kChromeID = kManagedBrowserSettingsIDs.chromeID;
const std::string kHost(MarvaneExtension::nativeHostName);

// Builds a list holding text only, the form in which the rules accept an extension list.
plist::Value texts(std::vector<std::string> values) {
  plist::Array out(values.begin(), values.end());
  return out;
}

// One entry of ExtensionSettings, to be placed under an extension id or under "*".
plist::Value mode(const char* installationMode) {
  return plist::Dictionary{{"installation_mode", installationMode}};
}

TEST(ManagedBrowserSettingsRules, Chromium) {
  struct Case {
    const char* name;
    plist::Dictionary settings;
    bool keptOut;
  };
  // An extension's own ExtensionSettings entry decides first, so a blocked entry beats the
  // allowlist and an allowed one beats a blocked wildcard. Allowlist and forcelist come before the
  // blocklist. A force entry has to match the whole id up to the semicolon, so the id followed by
  // "x" does not count. Native messaging is judged separately, and either refusal is enough. A
  // list with one element of another type is ignored as a whole: "*" beside 1 blocks nothing.
  const std::vector<Case> cases{
      {"nothing set", {}, false},
      {"every extension blocked", {{"ExtensionInstallBlocklist", texts({"*"})}}, true},
      {"the extension blocked by its old name",
       {{"ExtensionInstallBlacklist", texts({kChromeID})}},
       true},
      {"another extension blocked", {{"ExtensionInstallBlocklist", texts({"abc"})}}, false},
      {"the allowlist comes first",
       {{"ExtensionInstallBlocklist", texts({"*"})},
        {"ExtensionInstallAllowlist", texts({kChromeID})}},
       false},
      {"the old allowlist name counts",
       {{"ExtensionInstallBlocklist", texts({"*"})},
        {"ExtensionInstallWhitelist", texts({kChromeID})}},
       false},
      {"forced in with an update address",
       {{"ExtensionInstallBlocklist", texts({"*"})},
        {"ExtensionInstallForcelist", texts({kChromeID + ";https://example.org/update"})}},
       false},
      {"a force entry only begins with the id",
       {{"ExtensionInstallBlocklist", texts({"*"})},
        {"ExtensionInstallForcelist", texts({kChromeID + "x;https://example.org/update"})}},
       true},
      {"native messaging refused for all", {{"NativeMessagingBlocklist", texts({"*"})}}, true},
      {"native messaging refused for the host by its old name",
       {{"NativeMessagingBlacklist", texts({kHost})}},
       true},
      {"native messaging allowed for the host",
       {{"NativeMessagingBlocklist", texts({"*"})}, {"NativeMessagingAllowlist", texts({kHost})}},
       false},
      {"the host allowed by the old name, the extension still blocked",
       {{"NativeMessagingBlocklist", texts({"*"})},
        {"NativeMessagingWhitelist", texts({kHost})},
        {"ExtensionInstallBlocklist", texts({"*"})}},
       true},
      {"its own entry removed",
       {{"ExtensionSettings", plist::Dictionary{{kChromeID, mode("removed")}}}},
       true},
      {"its own entry allowed over a blocked wildcard",
       {{"ExtensionSettings",
         plist::Dictionary{{kChromeID, mode("allowed")}, {"*", mode("blocked")}}}},
       false},
      {"its own entry beats the allowlist",
       {{"ExtensionSettings", plist::Dictionary{{kChromeID, mode("blocked")}}},
        {"ExtensionInstallAllowlist", texts({kChromeID})}},
       true},
      {"the wildcard entry blocked",
       {{"ExtensionSettings", plist::Dictionary{{"*", mode("blocked")}}}},
       true},
      {"the settings as JSON text",
       {{"ExtensionSettings",
         Json{{kChromeID, {{"installation_mode", "removed"}, {"note", nullptr}}}}.dump()}},
       true},
      {"JSON text with another mode of its own",
       {{"ExtensionSettings", Json{{kChromeID, {{"installation_mode", "normal_installed"}}},
                                   {"*", {{"installation_mode", "blocked"}}}}
                                  .dump()}},
       false},
      {"a list with another type inside does not count",
       {{"ExtensionInstallBlocklist", plist::Array{"*", 1}}},
       false},
      {"a mode that is no text does not count",
       {{"ExtensionSettings",
         plist::Dictionary{{"*", plist::Dictionary{{"installation_mode", 1}}}}}},
       false},
  };
  for (const auto& c : cases) {
    // The id is passed in, so the rule itself is not tied to one extension.
    EXPECT_EQ(Settings::chromiumKeepsOut(c.settings, kChromeID), c.keptOut) << c.name;
  }
}

TEST(ManagedBrowserSettingsRules, Firefox) {
  const std::string id = kManagedBrowserSettingsIDs.firefoxID;
  struct Case {
    const char* name;
    plist::Dictionary policies;
    bool keptOut;
  };
  // An Uninstall list naming the id keeps the extension out, and otherwise its own entry goes
  // before the wildcard, as for Chromium. The native messaging list has no effect here, even with
  // "*".
  const std::vector<Case> cases{
      {"nothing set", {}, false},
      {"uninstalled", {{"Extensions", plist::Dictionary{{"Uninstall", texts({id})}}}}, true},
      {"uninstall names another",
       {{"Extensions", plist::Dictionary{{"Uninstall", texts({"x@y"})}}}},
       false},
      {"its own entry blocked",
       {{"ExtensionSettings", plist::Dictionary{{id, mode("blocked")}}}},
       true},
      {"its own entry allowed over the wildcard",
       {{"ExtensionSettings", plist::Dictionary{{id, mode("allowed")}, {"*", mode("blocked")}}}},
       false},
      {"the wildcard removed",
       {{"ExtensionSettings", plist::Dictionary{{"*", mode("removed")}}}},
       true},
      {"no native-messaging test", {{"NativeMessagingBlocklist", texts({"*"})}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Settings::firefoxKeepsOut(c.policies, id), c.keptOut) << c.name;
  }
}

class ManagedBrowserSettingsFiles : public ::testing::Test {
 protected:
  // The answer about enrollment is handed over as a callback that counts its calls, so tests can
  // tell a question never asked from one answered with no.
  bool keptOut(LockedBrowser browser, bool isEnrolled) {
    return Settings::keepsMarvaneOut(browser, where, [&] {
      ++enrolledAsked;
      return isEnrolled;
    });
  }

  // Declared before where, whose initializer takes its root and application path from this
  // fixture.
  testing::ManagedFiles managed;
  Settings::Where where{.user = "alice",
                        .root = managed.root(),
                        .firefoxApp = managed.paths().resolve("/Applications/Firefox.app")};
  int enrolledAsked = 0;
};

TEST_F(ManagedBrowserSettingsFiles, NoSettingsKeepNothingOutAndNeverAskEnrollment) {
  // Each browser is tried as if enrolled, so the false result can only come from the absence of
  // settings.
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    EXPECT_FALSE(keptOut(browser, true)) << platform::rawValue(browser);
  }
  // A count of zero shows that enrollment is asked about last, once some setting would keep the
  // extension out.
  EXPECT_EQ(enrolledAsked, 0);
  EXPECT_EQ(Settings::domain(LockedBrowser::edge), "com.microsoft.Edge");
}

TEST_F(ManagedBrowserSettingsFiles, SettingsCountOnlyOnAnEnrolledMachine) {
  managed.writeDomain("com.google.Chrome", {{"ExtensionInstallBlocklist", texts({"*"})}});
  EXPECT_TRUE(keptOut(LockedBrowser::chrome, true));
  EXPECT_FALSE(keptOut(LockedBrowser::chrome, false));
  // One question for each of the two Chrome calls: the settings block in both, and the answer
  // alone turns the result.
  EXPECT_EQ(enrolledAsked, 2);
  // Chrome's settings do not spill over to another Chromium browser, which is looked up under its
  // own domain.
  EXPECT_FALSE(keptOut(LockedBrowser::brave, true));
}

TEST_F(ManagedBrowserSettingsFiles, TheUsersFileCountsBesideTheComputers) {
  // The computer's file allows the extension while the user's file, written below, refuses native
  // messaging. Each is judged by itself, so the allowlist in one does not cancel the refusal in
  // the other.
  managed.writeDomain("com.google.Chrome", {{"ExtensionInstallAllowlist", texts({kChromeID})}});
  // Edge gets a file for the user only, so its result depends on that folder being read. The id is
  // optional and has to be set for this line.
  managed.writePlist("/Library/Managed Preferences/alice/com.microsoft.Edge.plist",
                     {{"ExtensionInstallBlocklist", texts({*kManagedBrowserSettingsIDs.edgeID})}});
  managed.writePlist("/Library/Managed Preferences/alice/com.google.Chrome.plist",
                     {{"NativeMessagingBlocklist", texts({"*"})}});
  EXPECT_TRUE(keptOut(LockedBrowser::edge, true));
  // Any dictionary that keeps the extension out decides.
  EXPECT_TRUE(keptOut(LockedBrowser::chrome, true));

  // A user name that is not one folder name reads no user file.
  where.user = "../alice";
  // The file that blocked Edge above is still in place. Only the user name has changed, and with
  // no Edge file for the computer nothing is left to block it.
  EXPECT_FALSE(keptOut(LockedBrowser::edge, true));
}

TEST_F(ManagedBrowserSettingsFiles, FirefoxCountsEnterprisePoliciesAndTheApplicationsFile) {
  const plist::Dictionary blocking{
      {"ExtensionSettings",
       plist::Dictionary{{kManagedBrowserSettingsIDs.firefoxID, mode("blocked")}}}};
  managed.writeDomain("org.mozilla.firefox", blocking);
  // For Firefox the preferences domain is ignored unless it also holds EnterprisePoliciesEnabled
  // as a true flag, so the blocking entry alone has no effect.
  EXPECT_FALSE(keptOut(LockedBrowser::firefox, true));

  auto enabled = blocking;
  enabled["EnterprisePoliciesEnabled"] = 1;  // a number is not the flag
  managed.writeDomain("org.mozilla.firefox", enabled);
  EXPECT_FALSE(keptOut(LockedBrowser::firefox, true));
  enabled["EnterprisePoliciesEnabled"] = true;
  managed.writeDomain("org.mozilla.firefox", enabled);
  EXPECT_TRUE(keptOut(LockedBrowser::firefox, true));

  // Without this the preferences file would still block, and the check of the application's file
  // would prove nothing.
  std::filesystem::remove(managed.managed() / "org.mozilla.firefox.plist");
  // The application's file keeps its rules under "policies" and needs no EnterprisePoliciesEnabled
  // flag. The enrollment condition applies to it as well.
  managed.write(
      "/Applications/Firefox.app/Contents/Resources/distribution/policies.json",
      Json{{"policies",
            {{"Extensions", {{"Uninstall", Json::array({kManagedBrowserSettingsIDs.firefoxID})}}}}}}
          .dump());
  EXPECT_TRUE(keptOut(LockedBrowser::firefox, true));
  EXPECT_FALSE(keptOut(LockedBrowser::firefox, false));
}

TEST_F(ManagedBrowserSettingsFiles, SettingsAUserCanWriteCountForNothing) {
  const auto file = managed.write(
      "/Applications/Firefox.app/Contents/Resources/distribution/policies.json",
      Json{{"policies", {{"ExtensionSettings", {{"*", {{"installation_mode", "blocked"}}}}}}}}
          .dump());
  // The blocked wildcard would keep the extension out if the file belonged to root. Handing it to
  // user 501 changes nothing but the owner.
  ASSERT_EQ(::chown(file.c_str(), 501, 20), 0);
  EXPECT_FALSE(keptOut(LockedBrowser::firefox, true));

  const auto chrome =
      managed.writePlist("/Library/Managed Preferences/alice/com.google.Chrome.plist",
                         {{"ExtensionInstallBlocklist", texts({"*"})}});
  // This time the file stays as it was written and its folder changes: 0757 lets others write
  // there, so they could replace the file.
  ASSERT_EQ(::chmod(chrome.parent_path().c_str(), 0757), 0);
  EXPECT_FALSE(keptOut(LockedBrowser::chrome, true));
  // Discarded files amount to no settings, so neither call got as far as the enrollment question.
  EXPECT_EQ(enrolledAsked, 0);
}

TEST_F(ManagedBrowserSettingsFiles, EdgeWithoutAnIdentifierIsNeverKeptOut) {
  managed.writeDomain("com.microsoft.Edge", {{"ExtensionInstallBlocklist", texts({"*"})}});
  MarvaneExtension withoutEdge;
  // The blocklist names "*" and would match any id, but with no id for Edge there is no extension
  // to keep out.
  withoutEdge.edgeID.reset();
  EXPECT_FALSE(Settings::keepsMarvaneOut(
      LockedBrowser::edge, where, [] { return true; }, withoutEdge));
  // The same file and the same answer with the default identifiers, so the missing id alone made
  // the difference above.
  EXPECT_TRUE(Settings::keepsMarvaneOut(LockedBrowser::edge, where, [] { return true; }));
}

}  // namespace
}  // namespace MacBrowsers
