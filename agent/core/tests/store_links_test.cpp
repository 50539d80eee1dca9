#include "agent/core/store_links.hpp"

#include <gtest/gtest.h>

namespace MarvaneCore {
namespace {

using platform::json::Json;

const StoreLinksSettings kSettings;
const std::string kSite = "https://marvane.corvella.in";
const std::string kChrome = "https://chromewebstore.google.com/detail/x";
const std::string kPlay = "https://play.google.com/store/apps/details?id=x";

Json liveLink(const std::string& url, const char* store = "chrome_web_store") {
  return Json{{"store", store}, {"url", url}, {"href", url}, {"share_href", url}};
}

Json entry(const char* key, const char* family = "browser", const char* status = "live",
           Json links = Json::array({liveLink(kChrome)})) {
  return Json{{"platform", key},
              {"family", family},
              {"name", key},
              {"status", status},
              {"device_platforms", Json::array({"chrome"})},
              {"links", std::move(links)}};
}

Json document(Json platforms) {
  return Json{{"schema", 1}, {"version", "7"}, {"platforms", std::move(platforms)}};
}

std::optional<StoreList> readJson(const Json& doc, StoreClient client = StoreClient::macosDirect) {
  const std::string text = doc.dump();
  return StoreLinksLogic(kSettings).read(platform::Bytes(text.begin(), text.end()), client, true);
}

std::optional<StoreList> readText(const std::string& text,
                                  StoreClient client = StoreClient::macosDirect) {
  return StoreLinksLogic(kSettings).read(platform::Bytes(text.begin(), text.end()), client, true);
}

std::vector<std::string> keys(const std::optional<StoreList>& list) {
  std::vector<std::string> out;
  if (list) {
    for (const auto& p : list->platforms) out.push_back(p.key);
  }
  return out;
}

TEST(StoreLinksDocument, DocumentLevelRulesAndStrictTypes) {
  struct Case {
    const char* text;
    bool usable;
  };
  const Case cases[] = {
      {R"({"schema":1,"version":"v","platforms":[]})", true},
      {R"({"schema":1.0,"version":"v","platforms":[]})", true},
      {R"({"schema":1.5,"version":"v","platforms":[]})", false},
      {R"({"schema":2,"version":"v","platforms":[]})", false},
      {R"({"schema":"1","version":"v","platforms":[]})", false},
      {R"({"version":"v","platforms":[]})", false},
      {R"({"schema":1,"version":"   ","platforms":[]})", false},
      {R"({"schema":1,"version":"\n\t","platforms":[]})", false},
      {R"({"schema":1,"platforms":[]})", false},
      {R"({"schema":1,"version":"v"})", false},
      {R"({"schema":1,"version":"v","platforms":null})", false},
      {R"({"schema":1,"version":"v","platforms":{}})", false},
      {R"({"schema":1,"version":"v","platforms":[null,"x"]})", false},
      {R"({"schema":1,"version":"v","platforms":[{"name":5}]})", false},
      {R"({"schema":1,"version":"v","platforms":[{"device_platforms":[1]}]})", false},
      {R"({"schema":1,"version":"v","platforms":[{"links":[{"url":true}]}]})", false},
      {R"({"schema":1,"version":"v","platforms":[],"share_url":7})", false},
      {R"({"schema":1,"version":"v","platforms":[null,{}],"extra":[1,2]})", true},
      {R"({"schema":1e0,"version":"v","platforms":[]})", true},
      {R"({"schema":18446744073709551617,"version":"v","platforms":[]})", false},
      {R"([1])", false},
      {"not json", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(readText(c.text).has_value(), c.usable) << c.text;
}

TEST(StoreLinksDocument, EmptyPlatformsGetTheClientsDefaultShareLinks) {
  const auto list =
      readText(R"({"schema":1,"version":" 3 ","platforms":[]})", StoreClient::macosStore);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->version, "3");
  EXPECT_TRUE(list->platforms.empty());
  EXPECT_EQ(list->shareURL, kSite + "/get?s=mac-store");
  EXPECT_EQ(list->shareAllURL, kSite + "/get?s=mac-store-all");
  EXPECT_TRUE(list->fromServer);
}

TEST(StoreLinksDocument, KeysNamesAndClaims) {
  struct Case {
    Json platforms;
    std::vector<std::string> keys;
  };
  Json tabName = entry("edge");
  tabName["name"] = "Ed\tge";
  Json longName = entry("edge");
  longName["name"] = std::string(41, 'n');
  Json fortyName = entry("opera");
  fortyName["name"] = std::string(39, 'n') + "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  Json emojiName = entry("opera");
  emojiName["name"] = "Op\U0001F3B5ra";
  Json trailingBreak = entry("edge");
  trailingBreak["name"] = "Edge\n";
  Json noLinks = entry("chrome", "browser", "live", Json::array({liveLink("https://evil.test/")}));
  const Case cases[] = {
      {Json::array({entry(" chrome ")}), {"chrome"}},
      {Json::array({entry("Chrome"), entry("c"), entry("1abc"), entry(std::string(25, 'a').c_str()),
                    entry("chrome\n"), entry("ch-rome")}),
       {}},
      {Json::array({entry(std::string(24, 'a').c_str()), entry("a_1")}),
       {std::string(24, 'a'), "a_1"}},
      {Json::array({entry("chrome"), entry("chrome", "phone")}), {"chrome"}},
      {Json::array({noLinks, entry("chrome")}), {}},
      {Json::array({tabName, longName}), {}},
      {Json::array({trailingBreak, emojiName}), {"edge", "opera"}},
      {Json::array({fortyName}), {}},  // the zero-width joiner is a format character
      {Json::array({entry("x1", "Browser"), entry("x2", "browser", "Live"), entry("x3", "tablet")}),
       {}},
      {Json::array({entry("web"), entry("win", "computer"), entry("droid", "phone")}),
       {"droid", "win", "web"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys(readJson(document(c.platforms))), c.keys) << c.platforms.dump();
  }
  const auto kept = readJson(document(Json::array({trailingBreak})));
  EXPECT_EQ(kept->platforms.at(0).name, "Edge");
}

TEST(StoreLinksDocument, SoonEntriesKeepNoLinksAndDevicesAreFiltered) {
  Json soon = entry("opera", "browser", "soon");
  soon["device_platforms"] = Json::array({"macOS", "x", "chrome", nullptr, "chrome", "brave",
                                          std::string(17, 'a'), std::string(16, 'a')});
  const auto list = readJson(document(Json::array({soon})));
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->platforms.at(0).links.empty());
  EXPECT_EQ(list->platforms.at(0).devices,
            (std::vector<std::string>{"chrome", "brave", std::string(16, 'a')}));
}

TEST(StoreLinksLinks, TheLinkTest) {
  const StoreLinksLogic logic(kSettings);
  struct Case {
    std::string text;
    std::optional<std::string> host;
  };
  const std::string longPath = "https://addons.mozilla.org/";
  const Case cases[] = {
      {kChrome, "chromewebstore.google.com"},
      {"HTTPS://Play.Google.COM/store", "play.google.com"},
      {"https://marvane.corvella.in/get", "marvane.corvella.in"},
      {"http://play.google.com/", std::nullopt},
      {"https://play.google.com:443/", std::nullopt},
      {"https://user@play.google.com/", std::nullopt},
      {"https://play.google.com/#top", std::nullopt},
      {"https://play.google.com/a b", std::nullopt},
      {"https://play.google.com/%zz", std::nullopt},
      {"https://play.google.com/%2F", "play.google.com"},
      {"https://example.com/", std::nullopt},
      {"https://play.google.com.evil.test/", std::nullopt},
      {"https:play.google.com/", std::nullopt},
      {"https:///play.google.com", std::nullopt},
      {"https://pl\u00E4y.google.com/", std::nullopt},
      {"", std::nullopt},
      {longPath + std::string(2048 - longPath.size(), 'a'), "addons.mozilla.org"},
      {longPath + std::string(2049 - longPath.size(), 'a'), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(logic.safeHost(c.text), c.host) << c.text;
  EXPECT_EQ(logic.safeHost(std::nullopt), std::nullopt);
}

TEST(StoreLinksLinks, AllThreeLinksShareOneHost) {
  const StoreLinksLogic logic(kSettings);
  using Raw = StoreLinksLogic::RawLink;
  const std::string edge = "https://microsoftedge.microsoft.com/addons/detail/x";
  EXPECT_TRUE(logic.link(Raw{" store\t", kChrome, kChrome, kChrome}));
  EXPECT_EQ(logic.link(Raw{" store\t", kChrome, kChrome, kChrome})->store, "store");
  EXPECT_FALSE(logic.link(Raw{"s", kChrome, edge, kChrome}));
  EXPECT_FALSE(logic.link(Raw{"s", kChrome, kChrome, edge}));
  EXPECT_FALSE(logic.link(Raw{" \t", kChrome, kChrome, kChrome}));
  EXPECT_FALSE(logic.link(Raw{std::nullopt, kChrome, kChrome, kChrome}));
  EXPECT_FALSE(logic.link(Raw{"s", kChrome, std::nullopt, kChrome}));
  EXPECT_FALSE(logic.link(std::nullopt));
}

TEST(StoreLinksDocument, AppStoreClientsLoseAndroidAndGooglePlay) {
  Json chrome = entry(
      "chrome", "browser", "live",
      Json::array({liveLink(kPlay, "other"), liveLink("https://PLAY.google.com/x", "whatever"),
                   liveLink(kPlay, "google_play"), liveLink(kChrome)}));
  Json android = entry("android", "phone", "live", Json::array({liveLink(kPlay, "google_play")}));
  const Json doc = document(Json::array({android, chrome}));
  for (const StoreClient client : {StoreClient::ios, StoreClient::macosStore}) {
    const auto list = readJson(doc, client);
    EXPECT_EQ(keys(list), std::vector<std::string>{"chrome"});
    EXPECT_EQ(list->platforms.at(0).links.size(), 1u);
  }
  const auto direct = readJson(doc, StoreClient::macosDirect);
  EXPECT_EQ(keys(direct), (std::vector<std::string>{"android", "chrome"}));
  EXPECT_EQ(direct->platforms.at(1).links.size(), 4u);
}

TEST(StoreLinksDocument, ShareLinksMustBeTheHub) {
  struct Case {
    const char* shareURL;
    std::string expected;
  };
  const std::string fallback = kSite + "/get?s=mac-direct";
  const Case cases[] = {
      {"https://marvane.corvella.in/get?s=x&y=1", "https://marvane.corvella.in/get?s=x&y=1"},
      {"https://MARVANE.corvella.in/GET", "https://MARVANE.corvella.in/GET"},
      {"https://marvane.corvella.in/getting", "https://marvane.corvella.in/getting"},
      {"https://play.google.com/get", fallback},
      {"https://marvane.corvella.in/about", fallback},
      {"http://marvane.corvella.in/get", fallback},
  };
  for (const auto& c : cases) {
    Json doc = document(Json::array());
    doc["share_url"] = c.shareURL;
    EXPECT_EQ(readJson(doc)->shareURL, c.expected) << c.shareURL;
  }
}

TEST(StoreLinksFloor, EachClientsBuiltInList) {
  const StoreLinksLogic logic(kSettings);
  struct Case {
    StoreClient client;
    std::vector<std::string> keys;
    std::string campaign;
  };
  const Case cases[] = {
      {StoreClient::macosDirect,
       {"android", "ios", "mac", "windows", "chrome", "edge", "firefox", "opera"},
       "mac-direct"},
      {StoreClient::macosStore,
       {"ios", "mac", "windows", "chrome", "edge", "firefox", "opera"},
       "mac-store"},
      {StoreClient::ios, {"ios", "mac", "windows", "chrome", "edge", "firefox", "opera"}, "ios"},
  };
  for (const auto& c : cases) {
    const StoreList list = logic.floor(c.client);
    EXPECT_EQ(keys(list), c.keys);
    EXPECT_EQ(list.version, "floor");
    EXPECT_FALSE(list.fromServer);
    const std::string text = logic.floorDocument(c.client);
    EXPECT_EQ(logic.read(platform::Bytes(text.begin(), text.end()), c.client, false), list);
    EXPECT_EQ(list.shareAllURL, kSite + "/get?s=" + c.campaign + "-all");
    const StorePlatform& chrome = list.platforms.at(list.platforms.size() - 4);
    EXPECT_EQ(chrome.devices, (std::vector<std::string>{"brave", "chrome"}));
    EXPECT_EQ(chrome.links.at(0).href,
              "https://chromewebstore.google.com/detail/kcmjbhflbcgdhnpmhhlkgbbmjlkokpje"
              "?utm_source=marvane.corvella.in&utm_medium=share&utm_campaign=share-" +
                  c.campaign + "-app");
  }
  const StorePlatform android = logic.floor(StoreClient::macosDirect).platforms.at(0);
  EXPECT_EQ(android.links.at(0).shareHref,
            "https://play.google.com/store/apps/details?id=in.corvella.marvane"
            "&referrer=utm_source%3Dmarvane.corvella.in%26utm_medium%3Dshare"
            "%26utm_campaign%3Dshare-mac-direct-all");
  EXPECT_TRUE(logic.floorDocument(StoreClient::ios)
                  .starts_with(R"({"schema":1,"version":"floor","client":"ios","share_url":)"));
}

TEST(StoreLinksFloor, HostsAreSettings) {
  StoreLinksSettings settings;
  settings.siteHost = "example.org";
  settings.chromeWebStoreHost = "store.example.net";
  const StoreLinksLogic logic(settings);
  EXPECT_EQ(logic.hosts().at("example.org"), "direct");
  EXPECT_FALSE(logic.hosts().count("marvane.corvella.in"));
  EXPECT_EQ(logic.floor(StoreClient::macosDirect).shareURL, "https://example.org/get?s=mac-direct");
  EXPECT_EQ(logic.hosts().size(), 8u);
}

}  // namespace
}  // namespace MarvaneCore
