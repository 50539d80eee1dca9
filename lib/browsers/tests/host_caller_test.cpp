#include "lib/browsers/host_caller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MacBrowsers {
namespace {

const MarvaneExtension kIDs;
const std::string kForeignID = "aaaabbbbccccddddeeeeffffgggghhhh";

struct IdentifyCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<std::string> parent;
  HostCaller expected;
};

TEST(HostCaller, IdentifiesBrowserAndExtension) {
  const std::string origin = "chrome-extension://" + kIDs.chromeID + "/";
  const std::string manifest = "/Library/Application Support/Mozilla/NativeMessagingHosts/x.json";
  const std::vector<IdentifyCase> cases{
      {"chromium origin from Chrome",
       {origin},
       "com.google.Chrome",
       {LockedBrowser::chrome, kIDs.chromeID}},
      {"origin without trailing slash",
       {"chrome-extension://" + kIDs.chromeID},
       std::nullopt,
       {std::nullopt, kIDs.chromeID}},
      {"31 letters",
       {"chrome-extension://" + kIDs.chromeID.substr(1) + "/"},
       "com.google.Chrome",
       {LockedBrowser::chrome, std::nullopt}},
      {"a letter after p", {"chrome-extension://" + std::string(31, 'a') + "q/"}, std::nullopt, {}},
      {"the first origin decides", {"chrome-extension://bad/", origin}, std::nullopt, {}},
      {"origin after other arguments",
       {"--parent-window=0", origin},
       "com.brave.Browser",
       {LockedBrowser::brave, kIDs.chromeID}},
      {"firefox arguments from Firefox",
       {manifest, kIDs.firefoxID},
       "org.mozilla.firefox",
       {LockedBrowser::firefox, kIDs.firefoxID}},
      {"braced firefox id",
       {manifest, "{0b1d-22}"},
       std::nullopt,
       {LockedBrowser::firefox, "{0b1d-22}"}},
      {"firefox arguments from Chrome",
       {manifest, kIDs.firefoxID},
       "com.google.Chrome",
       {LockedBrowser::chrome, kIDs.firefoxID}},
      {"manifest not ending .json", {"/tmp/x.txt", kIDs.firefoxID}, std::nullopt, {}},
      {"id without at sign or braces", {manifest, "plain.id"}, std::nullopt, {}},
      {"a single argument", {manifest}, std::nullopt, {}},
      {"nothing from an unknown app", {}, "com.apple.Terminal", {}},
      {"edge's policy domain is no bundle id", {}, "com.microsoft.Edge", {}},
      {"edge", {}, "com.microsoft.edgemac", {LockedBrowser::edge, std::nullopt}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostCaller::identify(c.arguments, c.parent), c.expected) << c.name;
  }
}

TEST(HostCaller, KnowsTheProductsOwnExtensions) {
  EXPECT_TRUE((HostCaller{LockedBrowser::edge, *kIDs.edgeID}).isMarvane());
  EXPECT_TRUE((HostCaller{std::nullopt, kIDs.developmentID}).isMarvane());
  EXPECT_TRUE((HostCaller{LockedBrowser::firefox, kIDs.firefoxID}).isMarvane());

  const HostCaller foreign{LockedBrowser::chrome, kForeignID};
  EXPECT_FALSE(foreign.isMarvane());
  EXPECT_FALSE(foreign.isByHand());
  const HostCaller byHand{};
  EXPECT_FALSE(byHand.isMarvane());
  EXPECT_TRUE(byHand.isByHand());

  // The ids are settings: a deployment with other ids knows those.
  MarvaneExtension other;
  other.chromeID = kForeignID;
  EXPECT_TRUE(foreign.isMarvane(other));
}

TEST(HostCaller, FirefoxAddonIDs) {
  const std::vector<std::pair<std::string, bool>> cases{
      {"extension@marvane.corvella.in", true},
      {"{2b3c-44aa}", true},
      {"élan@exemple.fr", true},
      {"名前@例え.jp", true},
      {"@", true},
      {"", false},
      {"plain", false},
      {"{open", false},
      {"with space@x", false},
      {"slash/@x", false},
      {std::string(79, 'a') + "@", true},
      {std::string(80, 'a') + "@", false},
  };
  for (const auto& [id, expected] : cases)
    EXPECT_EQ(HostCaller::isFirefoxAddonID(id), expected) << id;
}

TEST(HostCaller, OutermostApp) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"/Applications/Google Chrome.app/Contents/Frameworks/Helper.app/Contents/MacOS/Helper",
       "/Applications/Google Chrome.app"},
      {"Firefox.app/Contents/MacOS/firefox", "Firefox.app"},
      {"/Applications/Chrome.APP/Contents/MacOS/Chrome", std::nullopt},
      {"/usr/bin/env", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [path, expected] : cases)
    EXPECT_EQ(HostCaller::outermostApp(path), expected) << path;
}

}  // namespace
}  // namespace MacBrowsers
