#include "lib/policy/policy_document.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;

std::optional<PolicyDocument> decodeDocumentText(const std::string& text) {
  return platform::json::decode<PolicyDocument>(platform::toBytes(text));
}

std::string encodeText(const PolicyDocument& document) {
  return platform::toString(platform::json::encode(document));
}

TEST(PolicyDocumentTest, DefaultDocumentWritesEighteenSortedKeys) {
  const std::string expected =
      R"({"aiShield":{"on":false},"apps":[],)"
      R"("autoPanic":{"on":false,"threshold":7,"windowMinutes":2},)"
      R"("blocker":{"adult":false,"safeDNS":false,"safeSearch":false,"strict":false,"youTubeStrict":false},)"
      R"("browsers":{"lockIn":false,"requireMarvane":false},)"
      R"("key":{"kind":"mac_admin"},"knownApps":[],)"
      R"("lists":{"allow":[],"keywords":[],"sites":[]},)"
      R"("locks":{"cooldowns":{}},"morning":{"on":false},"schema":"policy/v1","sites":[],)"
      R"("sleep":{"allowApps":[],"locked":false,"on":false,"window":{"from":1380,"to":360}},)"
      R"("updatedAt":-62135769600000,"version":0,)"
      R"("video":{"instagramReels":false,"tiktok":false,"youtubeShorts":false},)"
      R"("workarounds":{"mirroring":false,"newApps":false,"newBrowsers":false,)"
      R"("privateWindows":false,"virtualMachines":false,"vpnApps":false},)"
      R"("youtube":{"channelMode":"off","channels":[]}})";
  const std::string written = encodeText(PolicyDocument{});
  EXPECT_EQ(written, expected);
  EXPECT_EQ(platform::json::parse(written).size(), 18u);
  EXPECT_EQ(decodeDocumentText(written), PolicyDocument{});
}

TEST(PolicyDocumentTest, DefaultDocumentValues) {
  const PolicyDocument document;
  EXPECT_EQ(document.schema, "policy/v1");
  EXPECT_EQ(document.updatedAt, Date::distantPast());
  EXPECT_EQ(document.updatedAt.milliseconds(), -62135769600000.0);
  EXPECT_EQ(document.sleep.window, DailyWindow(1380, 360));
  EXPECT_EQ(document.key.kind, "mac_admin");
  EXPECT_FALSE(document.key.holder);
  EXPECT_EQ(document.youtube.channelMode, PolicyDocument::YouTube::ChannelMode::off);
}

struct DecodeCase {
  const char* name;
  const char* json;
  std::function<void(PolicyDocument&)> expect;  // edits the default into the expected document
};

TEST(PolicyDocumentTest, DecodesWithDefaultsForMissingAndNull) {
  const DecodeCase cases[] = {
      {"empty object", "{}", [](PolicyDocument&) {}},
      {"only version", R"({"version":5})", [](PolicyDocument& d) { d.version = 5; }},
      {"other schema", R"({"schema":"policy/v9"})",
       [](PolicyDocument& d) { d.schema = "policy/v9"; }},
      {"null section", R"({"blocker":null,"locks":null,"op":null,"sosUntil":null})",
       [](PolicyDocument&) {}},
      {"date in milliseconds", R"({"updatedAt":86400000})",
       [](PolicyDocument& d) { d.updatedAt = Date(86400); }},
      {"fractional milliseconds", R"({"sosUntil":1500.5})",
       [](PolicyDocument& d) { d.sosUntil = Date(1.5005); }},
      {"unknown keys ignored", R"({"extra":[1,2],"blocker":{"safeDNS":true,"new":1}})",
       [](PolicyDocument& d) { d.blocker.safeDNS = true; }},
      {"negative version and empty op", R"({"version":-3,"op":""})",
       [](PolicyDocument& d) {
         d.version = -3;
         d.op = "";
       }},
      {"partial section keeps the other defaults", R"({"autoPanic":{"on":true}})",
       [](PolicyDocument& d) { d.autoPanic.on = true; }},
      {"unbounded numbers", R"({"autoPanic":{"threshold":-1,"windowMinutes":0}})",
       [](PolicyDocument& d) {
         d.autoPanic.threshold = -1;
         d.autoPanic.windowMinutes = 0;
       }},
      {"sleep with on only", R"({"sleep":{"on":true}})",
       [](PolicyDocument& d) { d.sleep.on = true; }},
      {"window values brought into range", R"({"sleep":{"window":{"from":1500,"to":-60}}})",
       [](PolicyDocument& d) { d.sleep.window = DailyWindow(60, 1380); }},
      {"unknown rule kind reads as always", R"({"apps":[{"bundleID":"com.a","kind":"Blocked"}]})",
       [](PolicyDocument& d) { d.apps.emplace_back("com.a", std::nullopt, Kind::always); }},
      {"unknown holder reads as ember", R"({"key":{"holder":"partner"}})",
       [](PolicyDocument& d) { d.key.holder = PolicyDocument::Key::Holder::ember; }},
      {"unreadable opener reads as none", R"({"locks":{"opener":3,"owner":"me"}})",
       [](PolicyDocument& d) { d.locks.owner = "me"; }},
      {"unreadable channel mode reads as off", R"({"youtube":{"channelMode":7,"channels":["@A"]}})",
       [](PolicyDocument& d) { d.youtube.channels = {"a"}; }},
      {"out-of-range limit passes",
       R"({"sites":[{"host":"Shop.Example.com","kind":"limit","limitMinutes":5000}]})",
       [](PolicyDocument& d) { d.sites.emplace_back("example.com", Kind::limit, 5000); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolicyDocument expected;
    c.expect(expected);
    const auto decoded = decodeDocumentText(c.json);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, expected);
  }
}

TEST(PolicyDocumentTest, WrongFormFailsTheWholeDocument) {
  const char* cases[] = {
      "{",
      "[]",
      "null",
      "3",
      R"({"blocker":true})",
      R"({"version":"5"})",
      R"({"version":5.5})",
      R"({"version":9223372036854775808})",
      R"({"updatedAt":"1970-01-02T00:00:00Z"})",
      R"({"sosUntil":true})",
      R"({"op":3})",
      R"({"schema":1})",
      R"({"knownApps":"com.a"})",
      R"({"knownApps":[null]})",
      R"({"lists":{"sites":[1]}})",
      R"({"apps":{}})",
      R"({"apps":[{"bundleID":"com.a"}]})",
      R"({"apps":[{"kind":"always"}]})",
      R"({"apps":[{"bundleID":"com.a","kind":1}]})",
      R"({"apps":[{"bundleID":"com.a","kind":"limit","limitMinutes":"5"}]})",
      R"({"apps":[{"bundleID":"com.a","kind":"allowedAt","windows":[{"from":1}]}]})",
      R"({"sleep":{"window":{"to":1}}})",
      R"({"sleep":{"lockedUntil":"soon"}})",
      R"({"autoPanic":{"threshold":1.5}})",
      R"({"morning":{"on":1}})",
      R"({"locks":{"uninstallUntil":"never"}})",
      R"({"locks":{"cooldowns":[]}})",
      R"({"locks":{"cooldowns":{"app:x":{"startedAt":0}}}})",
      R"({"locks":{"cooldowns":{"app:x":{"startedAt":0,"endsAt":1,"provisional":"yes"}}}})",
      R"({"key":{"holder":1}})",
      R"({"key":{"kind":null,"account":2}})",
      R"({"video":{"tiktok":"on"}})",
      R"({"youtube":{"channels":"a"}})",
      R"({"youtube":{"channels":["a",1]}})",
      R"({"sites":[{"host":1,"kind":"always"}]})",
      R"({"sites":[{"host":"example.com"}]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeDocumentText(text).has_value());
  }
}

PolicyDocument fullDocument() {
  PolicyDocument d;
  d.schema = "policy/v1";
  d.version = 42;
  d.op = "x";
  d.updatedAt = Date(1700000000.25);
  d.blocker = {
      .adult = true, .strict = true, .safeDNS = false, .safeSearch = true, .youTubeStrict = true};
  d.lists = {.sites = {"b.com", "a.com"}, .keywords = {"k"}, .allow = {"ok.org"}};
  d.apps = {{"com.x", "TEAM", Kind::limit, 30},
            {"com.y", std::nullopt, Kind::blockedAt, std::nullopt, {DailyWindow(540, 600)}}};
  d.workarounds = {.privateWindows = true,
                   .newBrowsers = false,
                   .vpnApps = true,
                   .virtualMachines = false,
                   .newApps = true,
                   .mirroring = true};
  d.sleep = {.on = true,
             .window = DailyWindow(1320, 420),
             .allowApps = {"com.music"},
             .locked = true,
             .lockedUntil = Date(1700086400)};
  d.morning.on = true;
  d.sosUntil = Date(1700003600.5);
  d.autoPanic = {.on = true, .threshold = 9, .windowMinutes = 5};
  d.aiShield.on = true;
  d.locks.uninstallUntil = PolicyDocument::Locks::noDate;
  d.locks.uninstallStartedAt = Date(1699990000);
  d.locks.owner = "self";
  d.locks.cooldowns["site:example.com"] = {Date(1700000000), Date(1700259200), true};
  d.locks.cooldowns["blocker.adult"] = {Date(1700000000), Date(1700259200), false};
  d.locks.opener =
      LockOpener{LockOpener::Form::card, std::string(24, 'A'), std::string(44, 'B'), 100000, "TAG2",
                 Date(1699990000)};
  d.key = {.holder = PolicyDocument::Key::Holder::ally,
           .kind = "mac_admin",
           .sealedAt = Date(1699000000),
           .account = "keyholder"};
  d.browsers = {.lockIn = true, .requireMarvane = true};
  d.knownApps = {"com.apple.Safari"};
  d.video.tiktok = true;
  d.youtube = {.channelMode = PolicyDocument::YouTube::ChannelMode::allow, .channels = {"kids"}};
  d.sites = {PolicyDocument::SiteRule("example.com", Kind::allowedAt, std::nullopt,
                                      {DailyWindow(1080, 1200)})};
  return d;
}

TEST(PolicyDocumentTest, FullDocumentRoundTripsAndEncodesStably) {
  const PolicyDocument document = fullDocument();
  const std::string written = encodeText(document);
  ASSERT_FALSE(written.empty());
  const auto decoded = decodeDocumentText(written);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, document);
  EXPECT_EQ(encodeText(*decoded), written);
  const auto json = platform::json::parse(written);
  EXPECT_EQ(json.size(), 20u);
  EXPECT_EQ(json.at("op"), "x");
  EXPECT_EQ(json.at("sosUntil"), 1700003600500.0);
}

TEST(PolicyDocumentTest, NeedsDNSProxy) {
  PolicyDocument document;
  EXPECT_FALSE(document.needsDNSProxy());
  document.blocker.strict = true;
  document.blocker.youTubeStrict = true;
  EXPECT_FALSE(document.needsDNSProxy());
  for (bool PolicyDocument::Blocker::*field :
       {&PolicyDocument::Blocker::adult, &PolicyDocument::Blocker::safeDNS,
        &PolicyDocument::Blocker::safeSearch}) {
    PolicyDocument one;
    one.blocker.*field = true;
    EXPECT_TRUE(one.needsDNSProxy());
  }
}

TEST(PolicyDocumentTest, SiteRuleLookupNormalisesWithoutTryingParents) {
  PolicyDocument document;
  document.sites = {PolicyDocument::SiteRule("example.com", Kind::limit, 30),
                    PolicyDocument::SiteRule("example.co.uk", Kind::always),
                    PolicyDocument::SiteRule("example.com", Kind::always),
                    PolicyDocument::SiteRule("localhost", Kind::blockedAt)};
  const auto first = document.siteRule("ftp://Shop.Example.com/path?x=1");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, document.sites[0]);  // the first of two rules for one host
  ASSERT_TRUE(document.siteRule("news.example.co.uk"));
  EXPECT_EQ(*document.siteRule("news.example.co.uk"), document.sites[1]);
  EXPECT_FALSE(document.siteRule("example.org"));
  ASSERT_TRUE(document.siteRule("LocalHost"));
  EXPECT_EQ(document.siteRule("LocalHost")->kind, Kind::blockedAt);
  // Not normalisable, so only the lower-cased text, untrimmed, is looked up.
  EXPECT_FALSE(document.siteRule(" localhost"));
  EXPECT_FALSE(document.siteRule("sub.localhost.test"));
}

}  // namespace
}  // namespace MacPolicy
