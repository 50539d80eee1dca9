#include "lib/browsers/native_message.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/browsers/incoming_message.hpp"
#include "lib/browsers/native_beat.hpp"

namespace MacBrowsers::NativeMessage {
namespace {

using MacPolicy::DailyWindow;
using MacPolicy::PolicyDocument;
using Kind = PolicyDocument::AppRule::Kind;

std::optional<Incoming> incoming(std::string_view text) {
  return Incoming::decode(platform::toBytes(text));
}

template <class Message>
std::string text(const Message& message) {
  return platform::toString(encode(message));
}

TEST(IncomingMessage, ABareHelloHasEveryOptionAbsent) {
  const auto message = incoming(R"({"type":"hello","v":1})");
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, (Incoming{.type = Incoming::Kind::hello, .v = 1}));
}

TEST(IncomingMessage, OnlyTheEightWordsAndAnIntegerVersionDecode) {
  const std::vector<std::string> undecodable{
      R"({"type":"pong","v":1})",
      R"({"type":"Hello","v":1})",
      R"({"type":"beat"})",
      R"({"type":"beat","v":"1"})",
      R"({"type":"beat","v":true})",
      R"({"type":"beat","v":1.5})",
      R"({"type":"beat","v":null})",
      R"({"v":1})",
      R"([{"type":"beat","v":1}])",
      R"({"type":"beat","v":1} x)",
      "",
      "\xff\xfe",
  };
  for (const auto& bytes : undecodable) EXPECT_FALSE(incoming(bytes)) << bytes;
  for (const auto* word : {"hello", "beat", "blocked", "bye", "adopt", "add", "open", "usage"}) {
    EXPECT_TRUE(incoming(std::string(R"({"v":1,"type":")") + word + "\"}")) << word;
  }
  // A whole number written with a fraction of zero is still an integer.
  EXPECT_TRUE(incoming(R"({"type":"beat","v":1.0})"));
}

TEST(IncomingMessage, OtherPropertiesOfTheWrongTypeAreAbsent) {
  const auto message = incoming(
      R"({"type":"beat","v":1,"incognitoAllowed":"yes","siteAccess":1,"sites":["a.com",3],)"
      R"("keywords":["x"],"seconds":true,"host":5,"page":null,"unknown":{"deep":[1]}})");
  ASSERT_TRUE(message);
  EXPECT_FALSE(message->incognitoAllowed);
  EXPECT_FALSE(message->siteAccess);
  EXPECT_FALSE(message->sites);
  EXPECT_EQ(message->keywords, std::vector<std::string>{"x"});
  EXPECT_FALSE(message->seconds);
  EXPECT_FALSE(message->host);
  EXPECT_FALSE(message->page);
}

TEST(IncomingMessage, RulesVersionReadsAsText) {
  const std::string fortyOne(41, 'r');
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"7", "7"},
      {"\"" + fortyOne + "\"", std::string(40, 'r')},
      {"1.5", std::nullopt},
      {"true", std::nullopt},
      {"\"2025.03\"", "2025.03"},
      {"-3", "-3"},
  };
  for (const auto& [value, expected] : cases) {
    const auto message = incoming(R"({"type":"beat","v":1,"rulesVersion":)" + value + "}");
    ASSERT_TRUE(message) << value;
    EXPECT_EQ(message->rulesVersion, expected) << value;
  }
}

TEST(IncomingMessage, EncodesWhatItHoldsAndReadsItBack) {
  const Incoming message{.type = Incoming::Kind::usage,
                         .v = 1,
                         .browser = "chrome",
                         .siteAccess = false,
                         .day = "2025-03-07",
                         .host = "example.com",
                         .seconds = 30};
  EXPECT_EQ(text(message),
            R"({"browser":"chrome","day":"2025-03-07","host":"example.com","seconds":30,)"
            R"("siteAccess":false,"type":"usage","v":1})");
  EXPECT_EQ(Incoming::decode(encode(message)), message);
}

TEST(OutgoingMessages, HaveTheirExactBytes) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {text(Door{true}), R"({"open":true,"type":"door","v":1})"},
      {text(Door{false}), R"({"open":false,"type":"door","v":1})"},
      {text(Adopted{}), R"({"type":"adopted","v":1})"},
      {text(Lock{}), R"({"type":"lock","v":1})"},
      {text(Lock{1700000000123}), R"({"type":"lock","until":1700000000123,"v":1})"},
      {text(Welcome{}), R"({"type":"welcome","v":1})"},
      {text(Welcome{"team", 7}), R"({"group":"team","policyVersion":7,"type":"welcome","v":1})"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(OutgoingMessages, TodayLeavesThePerBrowserPartOut) {
  const SitesToday today{
      "2025-03-07",
      {{"a.com", 1800, 1800, 1741388400000, std::map<std::string, std::int64_t>{{"chrome", 1800}}},
       {"b.com", 5, 600, std::nullopt, std::nullopt}}};
  EXPECT_EQ(text(Today(today)),
            R"({"day":"2025-03-07","sites":[)"
            R"({"host":"a.com","limitSeconds":1800,"restsUntil":1741388400000,"usedSeconds":1800},)"
            R"({"host":"b.com","limitSeconds":600,"usedSeconds":5}],"type":"today","v":1})");
}

TEST(OutgoingMessages, PolicyCarriesOnlyWhatTheExtensionEnforces) {
  PolicyDocument document;
  document.version = 12;
  document.blocker.adult = false;
  document.blocker.safeSearch = true;
  document.blocker.youTubeStrict = true;
  document.lists.sites = {"b.com", "a.com"};
  document.lists.keywords = {"Word"};
  document.video.tiktok = true;
  document.youtube.channelMode = PolicyDocument::YouTube::ChannelMode::block;
  document.youtube.channels = {"somebody"};
  document.workarounds.vpnApps = true;  // stays with the host
  document.sites = {
      PolicyDocument::SiteRule("always.com", Kind::always, 30),
      PolicyDocument::SiteRule("limit.com", Kind::limit, 45),
      PolicyDocument::SiteRule("nolimit.com", Kind::limit),
      PolicyDocument::SiteRule("night.com", Kind::blockedAt, std::nullopt,
                               {DailyWindow(1320, 360), DailyWindow(600, 660)}),
  };
  EXPECT_EQ(
      text(Policy(document)),
      R"({"follow":true,"lists":{"allow":[],"keywords":["Word"],"sites":["b.com","a.com"]},)"
      R"("policyVersion":12,"sites":[)"
      R"({"host":"always.com","kind":"always","windows":[]},)"
      R"({"host":"limit.com","kind":"limit","limitMinutes":45,"windows":[]},)"
      R"({"host":"nolimit.com","kind":"limit","windows":[]},)"
      R"({"host":"night.com","kind":"blockedAt","windows":[{"from":1320,"to":360},{"from":600,"to":660}]}],)"
      R"("toggles":{"adult":false,"privateWindows":true,"safeSearch":true},"type":"policy","v":1,)"
      R"("video":{"instagramReels":false,"tiktok":true,"youtubeShorts":false},)"
      R"("youtube":{"channelMode":"block","channels":["somebody"],"strict":true}})");
}

std::optional<Beat> beat(std::string_view text) { return Beat::decode(platform::toBytes(text)); }

TEST(BeatFile, ReadsLenientlyAroundItsRequiredKeys) {
  const auto plain = beat(R"({"browser":"chrome","at":1700000000000.5})");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->blockedSinceLaunch, 0);
  EXPECT_EQ(plain->at, platform::Date(1700000000.0005));

  const auto lenient =
      beat(R"({"browser":"edge","at":1,"blockedSinceLaunch":null,"closedAt":"soon","state":3,)"
           R"("rulesVersion":42,"lastBlockedAt":2})");
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->blockedSinceLaunch, 0);
  EXPECT_FALSE(lenient->closedAt);
  EXPECT_FALSE(lenient->state);
  EXPECT_EQ(lenient->rulesVersion, "42");
  EXPECT_EQ(lenient->lastBlockedAt, platform::Date::fromMilliseconds(2));

  for (const auto* unreadable :
       {R"({"browser":"chrome","at":1,"blockedSinceLaunch":"3"})", R"({"at":1})",
        R"({"browser":"chrome"})", R"({"browser":"chrome","at":"1"})", R"({"browser":1,"at":1})"}) {
    EXPECT_FALSE(beat(unreadable)) << unreadable;
  }
}

TEST(BeatFile, WritesItsAlwaysKeysAndWhatHasAValue) {
  Beat full{.browser = "firefox",
            .extensionVersion = "1.4.0",
            .incognitoAllowed = true,
            .rulesVersion = "9",
            .at = platform::Date(1700000000.25),
            .blockedSinceLaunch = 2,
            .profile = "work",
            .state = "on",
            .lastBlocked = "adult_site",
            .lastBlockedAt = platform::Date(1700000000),
            .closedAt = platform::Date(1700000001),
            .siteAccess = false};
  EXPECT_EQ(text(full),
            R"({"at":1700000000250,"blockedSinceLaunch":2,"browser":"firefox",)"
            R"("closedAt":1700000001000,"extensionVersion":"1.4.0","incognitoAllowed":true,)"
            R"("lastBlocked":"adult_site","lastBlockedAt":1700000000000,"profile":"work",)"
            R"("rulesVersion":"9","siteAccess":false,"state":"on"})");
  EXPECT_EQ(Beat::decode(encode(full)), full);
  EXPECT_EQ(text(Beat{.browser = "other", .at = platform::Date(0)}),
            R"({"at":0,"blockedSinceLaunch":0,"browser":"other"})");
}

TEST(BeatFile, SilenceAndProtection) {
  const Beat live{.browser = "chrome", .at = platform::Date(1000)};
  EXPECT_FALSE(isSilent(live, platform::Date(1090)));
  EXPECT_TRUE(isSilent(live, platform::Date(1090.001)));
  EXPECT_TRUE(isSilent(std::nullopt, platform::Date(1000)));

  Beat paused = live;
  paused.state = "paused";
  EXPECT_FALSE(paused.protecting());
  EXPECT_TRUE(live.protecting());
  paused.state = "on";
  EXPECT_TRUE(paused.protecting());
}

}  // namespace
}  // namespace MacBrowsers::NativeMessage
