#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/browsers/browser_links.hpp"
#include "lib/browsers/door_file.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/managed_forced_preferences.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "lib/browsers/native_host_manifest.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

using platform::toBytes;
using platform::toString;

TEST(BrowserCatalogue, NamesAndBundleIdentifiersAreExact) {
  EXPECT_EQ(lockedBrowser("chrome"), LockedBrowser::chrome);
  EXPECT_FALSE(lockedBrowser("Chrome"));
  EXPECT_FALSE(lockedBrowser("safari"));
  EXPECT_EQ(browserForBundleID("com.microsoft.edgemac"), LockedBrowser::edge);
  EXPECT_FALSE(browserForBundleID("com.microsoft.Edge"));
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    EXPECT_EQ(browserForBundleID(bundleID(browser)), browser);
  }
}

TEST(BrowserCatalogue, ExtensionIDsInTheirOrder) {
  const MarvaneExtension ids;
  EXPECT_EQ(ids.chromiumIDs(MarvaneExtension::Development::excluded),
            (std::vector<std::string>{ids.chromeID, *ids.edgeID}));
  EXPECT_EQ(ids.chromiumIDs(MarvaneExtension::Development::included),
            (std::vector<std::string>{ids.chromeID, *ids.edgeID, ids.developmentID}));
  EXPECT_EQ(ids.knownIDs().size(), 4u);

  MarvaneExtension withoutEdge;
  withoutEdge.edgeID.reset();
  EXPECT_EQ(withoutEdge.chromiumIDs(MarvaneExtension::Development::excluded),
            std::vector<std::string>{ids.chromeID});
}

TEST(BrowserCatalogue, NamesTeamsAndPolicyDomains) {
  EXPECT_EQ(displayName(LockedBrowser::brave), "Brave");
  EXPECT_EQ(teamID(LockedBrowser::edge), "UBF8T346G9");
  EXPECT_EQ(policyDomain(LockedBrowser::edge), "com.microsoft.Edge");
  EXPECT_EQ(bundleID(LockedBrowser::edge), "com.microsoft.edgemac");
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    EXPECT_EQ(teamID(browser).size(), 10u);
  }
}

TEST(BrowserCatalogue, LinksAndReopening) {
  const BrowserLinks links{.site = "https://example.test"};
  EXPECT_EQ(links.door(LockedBrowser::edge), "https://example.test/mac/connect?browser=edge");
  EXPECT_EQ(BrowserLinks::store(LockedBrowser::brave), BrowserLinks::Store::chromeWebStore);
  EXPECT_EQ(BrowserLinks::store(LockedBrowser::edge), BrowserLinks::Store::edgeAddOns);
  EXPECT_EQ(BrowserLinks::extensionsPage(LockedBrowser::brave), "chrome://extensions/");
  EXPECT_EQ(BrowserLinks::extensionsPage(LockedBrowser::firefox), "about:addons");
  const MarvaneExtension ids;
  EXPECT_EQ(links.listing(LockedBrowser::brave, ids),
            links.chromeWebStore + "/detail/" + ids.chromeID);
  EXPECT_EQ(links.listing(LockedBrowser::edge, ids),
            links.edgeAddOns + "/addons/detail/" + *ids.edgeID);
  EXPECT_TRUE(BrowserReopen::arguments(LockedBrowser::firefox).empty());
  EXPECT_FALSE(BrowserReopen::keepsTabs(LockedBrowser::firefox));
  EXPECT_EQ(BrowserReopen::arguments(LockedBrowser::edge),
            std::vector<std::string>{"--restore-last-session"});
}

TEST(HostManifest, LocationsPerBrowser) {
  const std::string file = "/in.corvella.marvane.json";
  // Where each browser reads them on Linux; Debian's Chromium counts as Chrome.
  const std::pair<LockedBrowser, std::vector<std::string>> rows[] = {
      {LockedBrowser::chrome,
       {"/etc/opt/chrome/native-messaging-hosts" + file,
        "/etc/chromium/native-messaging-hosts" + file}},
      {LockedBrowser::edge, {"/etc/opt/edge/native-messaging-hosts" + file}},
      {LockedBrowser::brave, {"/etc/opt/brave/native-messaging-hosts" + file}},
      {LockedBrowser::firefox,
       {"/usr/lib/mozilla/native-messaging-hosts" + file,
        "/usr/lib64/mozilla/native-messaging-hosts" + file}},
  };
  for (const auto& [browser, expected] : rows) {
    EXPECT_EQ(NativeHostManifest::locations(browser), expected) << platform::rawValue(browser);
    EXPECT_EQ(NativeHostManifest::location(browser), expected.front());
  }
  // The second library folder is kept only where the system has one.
  EXPECT_EQ(nativeHostFolders(LockedBrowser::firefox).back().kept,
            NativeHostFolder::Kept::whereItsParentIs);
  EXPECT_EQ(nativeHostFolders(LockedBrowser::chrome).back().kept, NativeHostFolder::Kept::always);
  // The policy read-back reads the same table.
  EXPECT_EQ(ForcedPreferences::chromiumPolicyFolder(LockedBrowser::brave),
            "/etc/brave/policies/managed");
  EXPECT_EQ(NativeHostManifest::userLocations(LockedBrowser::chrome, "/home/ann"),
            (std::vector<std::string>{"/home/ann/.config/google-chrome/NativeMessagingHosts" + file,
                                      "/home/ann/.config/chromium/NativeMessagingHosts" + file}));
  EXPECT_EQ(NativeHostManifest::userLocations(LockedBrowser::brave, "/home/ann"),
            std::vector<std::string>{
                "/home/ann/.config/BraveSoftware/Brave-Browser/NativeMessagingHosts" + file});
  EXPECT_EQ(
      NativeHostManifest::userLocations(LockedBrowser::edge, "/home/ann"),
      std::vector<std::string>{"/home/ann/.config/microsoft-edge/NativeMessagingHosts" + file});
  EXPECT_EQ(NativeHostManifest::userLocations(LockedBrowser::firefox, "/home/ann"),
            std::vector<std::string>{"/home/ann/.mozilla/native-messaging-hosts" + file});
}

// The pretty-printed form, keys sorted.
std::string manifestText(const std::string& allowedKey, const std::vector<std::string>& allowed,
                         const std::string& path) {
  std::string list;
  for (const auto& entry : allowed) list += (list.empty() ? "" : ",\n") + ("    \"" + entry + "\"");
  return "{\n  \"" + allowedKey + "\": [\n" + list +
         "\n  ],\n"
         "  \"description\": \"Marvane for Mac\",\n"
         "  \"name\": \"in.corvella.marvane\",\n"
         "  \"path\": \"" +
         path +
         "\",\n"
         "  \"type\": \"stdio\"\n"
         "}";
}

TEST(HostManifest, ExactFormsForChromiumAndFirefox) {
  MarvaneExtension ids;
  ids.chromeID = std::string(32, 'c');
  ids.edgeID = std::string(32, 'e');
  ids.developmentID = std::string(32, 'd');
  ids.firefoxID = "x@y";
  const std::string path = "/Applications/Marvane.app/Contents/MacOS/marvane-nmh";
  const auto origin = [](char letter) {
    return "chrome-extension://" + std::string(32, letter) + "/";
  };
  EXPECT_EQ(toString(NativeHostManifest::json(LockedBrowser::edge, path,
                                              MarvaneExtension::Development::included, ids)),
            manifestText("allowed_origins", {origin('c'), origin('e'), origin('d')}, path));
  EXPECT_EQ(toString(NativeHostManifest::json(LockedBrowser::firefox, path,
                                              MarvaneExtension::Development::included, ids)),
            manifestText("allowed_extensions", {"x@y"}, path));
  const auto chrome = platform::json::parse(NativeHostManifest::json(
      LockedBrowser::chrome, path, MarvaneExtension::Development::excluded, ids));
  EXPECT_EQ(chrome["allowed_origins"].size(), 2u);
}

TEST(HostManifest, ShadowsUnlessItStartsTheHost) {
  const std::string host = "/Applications/Marvane.app/Contents/MacOS/marvane-nmh";
  const auto own = NativeHostManifest::json(LockedBrowser::chrome, host,
                                            MarvaneExtension::Development::excluded);
  EXPECT_FALSE(NativeHostManifest::shadows(own, host));
  EXPECT_TRUE(NativeHostManifest::shadows(own, "/tmp/other"));
  for (const auto* other : {R"({"name":"in.corvella.marvane"})", "[1,2]", R"({"path":5})"}) {
    EXPECT_TRUE(NativeHostManifest::shadows(toBytes(other), host)) << other;
  }
  for (const auto* notJSON : {"5", "\"text\"", "null", "{", ""}) {
    EXPECT_THROW(NativeHostManifest::shadows(toBytes(notJSON), host), platform::json::DecodeError)
        << notJSON;
  }
}

TEST(DoorFileReading, StrictForItsRequiredKeys) {
  const auto doors = platform::json::decode<DoorFile>(toBytes(
      R"({"browsers":{"chrome":{"at":1,"open":true},"edge":{"ask":"notAnswering","at":2,"open":false}}})"));
  ASSERT_TRUE(doors);
  EXPECT_TRUE(doors->isOpen(LockedBrowser::chrome));
  EXPECT_FALSE(doors->isOpen(LockedBrowser::edge));
  EXPECT_TRUE(doors->isOpen(LockedBrowser::brave));
  EXPECT_EQ(doors->browsers.at("edge").ask, "notAnswering");

  for (const auto* bad : {R"({"browsers":{"edge":{"open":false}}})", R"({})",
                          R"({"browsers":{"edge":{"at":1,"open":"no"}}})"}) {
    EXPECT_FALSE(platform::json::decode<DoorFile>(toBytes(bad))) << bad;
  }
  const DoorFile open{{{"chrome", {true, std::nullopt, platform::Date(1)}}}};
  EXPECT_EQ(toString(platform::json::encode(open)),
            R"({"browsers":{"chrome":{"at":1000,"open":true}}})");
}

TEST(DoorFileWriting, FromDoorStates) {
  const auto file = DoorFile::fromStates(
      {{LockedBrowser::chrome, BrowserDoor::State::open()},
       {LockedBrowser::brave, BrowserDoor::State::settling(platform::Date(9))},
       {LockedBrowser::edge, BrowserDoor::State::shut(BrowserDoor::Ask::notAnswering)}},
      platform::Date(2));
  EXPECT_EQ(toString(platform::json::encode(file)),
            R"({"browsers":{"brave":{"at":2000,"open":true},"chrome":{"at":2000,"open":true},)"
            R"("edge":{"ask":"notAnswering","at":2000,"open":false}}})");
}

}  // namespace
}  // namespace MacBrowsers
