/*
 * Checks the exchange with the Safari extension in three parts: a message updates a SafariStatus,
 * a policy and the day's use become a JSON reply, and a usage message becomes a usage record.
 * SafariBridge::record folds one message after another into the status it is given, so those tests
 * depend on the order of calls and on the time passed with each. The reply and usage functions are
 * judged by their result alone. Times are parameters throughout, so nothing here waits for or
 * reads the real clock.
 */
#include "lib/browsers/safari_bridge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/browsers/tests/berlin_days.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace json = platform::json;
using MacPolicy::PolicyDocument;
using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;

const Date kNow(1'750'000'000);
const std::optional<std::string> kNoProfile;
const std::optional<std::string> kHandler = "in.corvella.marvane.mac.safari";

json::Json message(const std::string& text) { return json::parse(text); }

// Parses the text and passes on the bridge's own result, which is true only when the message adds
// a new adult catch. That is why many tests below expect false although the status did change.
bool record(const std::string& text, SafariStatus& status, Date now = kNow,
            const std::optional<std::string>& profile = kNoProfile) {
  return SafariBridge::record(message(text), profile, kHandler, status, now);
}

// ---- recording ----------------------------------------------------------------------------------

TEST(SafariBridgeRecord, AnyMessageMarksTheHandlerAndProfileAndNothingElse) {
  // Starting from fields that are already set lets the comparison show a message that wrongly
  // resets something, which an empty status would hide. The four texts also cover JSON that is no
  // object at all.
  SafariStatus before;
  before.allSites = true;
  before.lastPageAt = kNow.adding(-60);
  before.catchIDs = {"x"};
  for (const auto* text : {"{}", "[1,2]", "\"text\"", "null"}) {
    SafariStatus status = before;
    EXPECT_FALSE(record(text, status, kNow, "Work")) << text;
    SafariStatus expected = before;
    expected.lastSeen = kNow;
    expected.extensionID = kHandler;
    expected.profiles = {{"Work", kNow}};
    EXPECT_EQ(status, expected) << text;
  }
}

TEST(SafariBridgeRecord, CutsTheHandlerProfileAndTroubleToTheirLengths) {
  SafariStatus status;
  // Each text is longer than its limit by a different amount: the handler goes from 100 to 80
  // characters, the profile from 70 to 64 and the trouble from 90 to 80.
  const std::string id(100, 'h');
  SafariBridge::record(message(R"({"trouble":")" + std::string(90, 't') + R"("})"),
                       std::string(70, 'p'), id, status, kNow);
  EXPECT_EQ(status.extensionID, std::string(80, 'h'));
  EXPECT_TRUE(status.profiles.contains(std::string(64, 'p')));
  EXPECT_EQ(status.trouble, std::string(80, 't'));
  EXPECT_EQ(status.troubleAt, kNow);

  // Empty texts change nothing.
  SafariStatus quiet;
  // These are optionals that hold an empty string, not empty optionals, so the bridge has to look
  // at the text itself and not just at whether a value is present.
  SafariBridge::record(message(R"({"trouble":""})"), std::string(), std::string(), quiet, kNow);
  EXPECT_FALSE(quiet.extensionID);
  EXPECT_TRUE(quiet.profiles.empty());
  EXPECT_FALSE(quiet.trouble);
}

// An empty taken does not mean that the old count stays: the beat is still recorded, but its tab
// count becomes unknown.
struct TabsCase {
  const char* tabs;  // the JSON value of "tabs", or nullptr for none
  std::optional<std::int64_t> taken;
};

TEST(SafariBridgeRecord, BeatTakesOnlyWholeTabCountsUpToTenThousand) {
  const std::vector<TabsCase> cases{
      {"0", 0},   {"3", 3},      {"10000", 10000}, {"10000.0", 10000}, {"2.5", {}},  {"true", {}},
      {"-1", {}}, {"10001", {}}, {"\"3\"", {}},    {nullptr, {}},      {"1e30", {}},
  };
  for (const auto& c : cases) {
    const std::string tabs = c.tabs ? std::string(R"(,"tabs":)") + c.tabs : "";
    SafariStatus status;
    // The old values are there to be overwritten. After "2.5", for example, beatTabs must go from
    // 7 to none and zeroTabsSince must be cleared, since a beat with an unreadable count no longer
    // proves that the run of empty beats goes on.
    status.beatTabs = 7;
    status.zeroTabsSince = kNow.adding(-1000);
    record(R"({"beat":true)" + tabs + "}", status);
    const std::string name = c.tabs ? c.tabs : "none";
    EXPECT_EQ(status.lastBeatAt, kNow) << name;
    EXPECT_EQ(status.beatTabs, c.taken) << name;
    // An empty optional does not equal 0, so refused counts take the other branch together with
    // the counts above zero.
    if (c.taken == 0) {
      EXPECT_EQ(status.zeroTabsSince, kNow.adding(-1000)) << name << ": the first zero stands";
    } else {
      EXPECT_FALSE(status.zeroTabsSince) << name;
    }
  }
}

TEST(SafariBridgeRecord, ZeroTabsSinceIsTheFirstOfARunOfEmptyBeats) {
  SafariStatus status;
  record(R"({"beat":true,"tabs":0})", status, kNow);
  record(R"({"beat":true,"tabs":0})", status, kNow.adding(120));
  // The second empty beat, 120 seconds later, must not move the start of the run. Only the beat
  // with 3 tabs ends it, so the next empty beat, at 360, starts a new one.
  EXPECT_EQ(status.zeroTabsSince, kNow);
  record(R"({"beat":true,"tabs":3})", status, kNow.adding(240));
  EXPECT_FALSE(status.zeroTabsSince);
  record(R"({"beat":true,"tabs":0})", status, kNow.adding(360));
  EXPECT_EQ(status.zeroTabsSince, kNow.adding(360));
  // Something other than a beat leaves the tab fields alone.
  record(R"({"beat":false,"tabs":5})", status, kNow.adding(400));
  EXPECT_EQ(status.beatTabs, 0);
  EXPECT_EQ(status.lastBeatAt, kNow.adding(360));
}

TEST(SafariBridgeRecord, SwitchesFollowTheLastMessageThatCarriesThem) {
  SafariStatus status;
  record(R"({"allSites":true,"privateAllowed":false})", status);
  EXPECT_TRUE(status.allSites);
  EXPECT_EQ(status.privateAllowed, false);
  // A switch is taken only from a real JSON true or false. Taking 1 as true would go unnoticed for
  // allSites, but "yes" read as true would turn privateAllowed around.
  record(R"({"allSites":1,"privateAllowed":"yes"})", status);  // not truth values: ignored
  EXPECT_TRUE(status.allSites);
  EXPECT_EQ(status.privateAllowed, false);
  record(R"({"allSites":false})", status);
  EXPECT_FALSE(status.allSites);
}

TEST(SafariBridgeRecord, PagesAndPrivatePages) {
  SafariStatus status;
  record(R"({"private":true})", status, kNow);
  EXPECT_FALSE(status.lastPrivatePageAt) << "a private flag without a page";
  record(R"({"page":true})", status, kNow.adding(1));
  EXPECT_EQ(status.lastPageAt, kNow.adding(1));
  EXPECT_FALSE(status.lastPrivatePageAt);
  record(R"({"page":true,"private":true})", status, kNow.adding(2));
  EXPECT_EQ(status.lastPageAt, kNow.adding(2));
  EXPECT_EQ(status.lastPrivatePageAt, kNow.adding(2));
  // A page flag of 1 is no truth value, so the last page stays at second 2 even though the time of
  // the message is 3.
  record(R"({"page":1,"private":true})", status, kNow.adding(3));
  EXPECT_EQ(status.lastPageAt, kNow.adding(2));
}

TEST(SafariBridgeRecord, KeepsTheTwelveProfilesHeardMostRecently) {
  SafariStatus status;
  // Thirteen profiles are heard one second apart, which pushes out the one heard at second 0.
  for (int i = 0; i < 13; ++i) {
    record("{}", status, kNow.adding(i), "profile-" + std::to_string(i));
  }
  ASSERT_EQ(status.profiles.size(), 12u);
  EXPECT_FALSE(status.profiles.contains("profile-0"));
  EXPECT_EQ(status.profiles.at("profile-12"), kNow.adding(12));
  // Hearing an old profile again moves it up: the next new one drops another.
  record("{}", status, kNow.adding(20), "profile-1");
  // At this point profile-1 was heard at 20 and profile-2 at 2, so profile-2 has to go. Dropping
  // by name instead of by time would remove profile-1, which sorts first.
  record("{}", status, kNow.adding(21), "profile-13");
  EXPECT_TRUE(status.profiles.contains("profile-1"));
  EXPECT_FALSE(status.profiles.contains("profile-2"));
}

TEST(SafariBridgeRecord, AdultCatchIsCountedOnceByItsID) {
  SafariStatus status;
  EXPECT_TRUE(record(R"({"type":"catch","reason":"adult_url","id":"c1"})", status, kNow));
  EXPECT_EQ(status.lastCatchAt, kNow);
  EXPECT_EQ(status.lastCatch, "adult_url");
  EXPECT_EQ(status.catchIDs, std::vector<std::string>{"c1"});
  ASSERT_EQ(status.catches.size(), 1u);
  EXPECT_EQ(status.catches[0], (SafariStatus::Catch{"adult_url", kNow}));

  // The repeat still counts as heard, but not as a catch.
  EXPECT_FALSE(
      record(R"({"type":"catch","reason":"adult_url","id":"c1"})", status, kNow.adding(5)));
  // A message sent twice must not count twice, yet it proves that the extension is alive: lastSeen
  // moves on by 5 seconds while lastCatchAt stays.
  EXPECT_EQ(status.lastSeen, kNow.adding(5));
  EXPECT_EQ(status.lastCatchAt, kNow);
  EXPECT_EQ(status.catches.size(), 1u);

  // Without an id (or with an empty one) a catch is never a repeat.
  EXPECT_TRUE(record(R"({"type":"catch","reason":"adult_url"})", status, kNow.adding(6)));
  // An empty id is not remembered. If it were, every later catch with an empty id would look like
  // a repeat of this one.
  EXPECT_TRUE(record(R"({"type":"catch","reason":"adult_url","id":""})", status, kNow.adding(7)));
  EXPECT_EQ(status.catches.size(), 3u);
  EXPECT_EQ(status.catchIDs.size(), 1u);
}

TEST(SafariBridgeRecord, OtherCatchesAndTheTest) {
  SafariStatus status;
  EXPECT_FALSE(record(R"({"type":"catch","reason":"your_site","id":"a"})", status, kNow));
  EXPECT_EQ(status.lastCatch, "your_site");
  EXPECT_TRUE(status.catches.empty());

  // The test catch sets only its own time among the catch fields. Its id is not stored either, so
  // it takes no place in the list that recognises repeats.
  SafariStatus tested;
  EXPECT_FALSE(record(R"({"type":"catch","reason":"test","id":"t"})", tested, kNow));
  EXPECT_EQ(tested.testPassedAt, kNow);
  EXPECT_FALSE(tested.lastCatchAt);
  EXPECT_TRUE(tested.catchIDs.empty());

  // Not a catch: a wrong type word, a reason that is no text.
  SafariStatus none;
  EXPECT_FALSE(record(R"({"type":"Catch","reason":"adult_url"})", none, kNow));
  EXPECT_FALSE(record(R"({"type":"catch","reason":7})", none, kNow));
  EXPECT_FALSE(record(R"({"reason":"adult_url"})", none, kNow));
  EXPECT_FALSE(none.lastCatchAt);
}

TEST(SafariBridgeRecord, LongReasonIsStoredShortButMatchedWhole) {
  SafariStatus status;
  // The reason begins with a real adult reason, so matching by prefix would count it. Of its 9 +
  // 21 = 30 characters the status keeps the first 20.
  const std::string reason = "adult_url" + std::string(21, 'x');  // 30 characters
  EXPECT_FALSE(record(R"({"type":"catch","reason":")" + reason + R"("})", status, kNow));
  EXPECT_EQ(status.lastCatch, reason.substr(0, 20));
  EXPECT_TRUE(status.catches.empty()) << "matched against the adult reasons in full";
}

TEST(SafariBridgeRecord, CatchListsKeepTheirNewestEntries) {
  SafariStatus status;
  for (int i = 0; i < 51; ++i) {
    record(R"({"type":"catch","reason":"page_text","id":"id-)" + std::to_string(i) + R"("})",
           status, kNow.adding(i));
  }
  // The two lists have different limits. After catches 0 to 50, the last 20 ids are 31 to 50,
  // while the last 50 catches start with the one made at second 1.
  ASSERT_EQ(status.catchIDs.size(), 20u);
  EXPECT_EQ(status.catchIDs.front(), "id-31");
  EXPECT_EQ(status.catchIDs.back(), "id-50");
  ASSERT_EQ(status.catches.size(), 50u);
  EXPECT_EQ(status.catches.front().at, kNow.adding(1));
  // An id dropped from the list counts again.
  EXPECT_TRUE(record(R"({"type":"catch","reason":"page_text","id":"id-0"})", status, kNow));
}

// ---- the reply ----------------------------------------------------------------------------------

PolicyDocument policy() {
  // The values are picked to show up in the reply: the allow list is unsorted and already holds
  // one of the own sites, and the two site rules differ in kind, so that only one carries a limit.
  PolicyDocument document;
  document.blocker.adult = false;
  document.blocker.youTubeStrict = true;
  document.lists.keywords = {"word"};
  document.lists.sites = {"blocked.example"};
  document.lists.allow = {"zeta.example", "marvane.corvella.in", "alpha.example"};
  document.video.tiktok = true;
  document.youtube.channelMode = PolicyDocument::YouTube::ChannelMode::allow;
  document.youtube.channels = {"UC1"};
  document.sites = {PolicyDocument::SiteRule("example.com", Kind::limit, 30),
                    PolicyDocument::SiteRule("news.example", Kind::always)};
  return document;
}

TEST(SafariBridgeReply, WithoutAPolicyProtectsAndAllowsOnlyTheOwnSites) {
  // With no policy to go by, the reply errs towards protection: "on" is true. The video, youtube
  // and siteRules parts are left out altogether, not sent empty.
  EXPECT_EQ(SafariBridge::reply(nullptr, nullptr),
            message(R"({"v":1,"on":true,"words":[],"sites":[],"media":false,)"
                    R"("allow":["corvella.in","marvane.corvella.in"]})"));
}

TEST(SafariBridgeReply, CarriesThePolicysListsSwitchesAndRules) {
  const auto document = policy();
  // The own sites are merged into the policy's allow list, which comes out sorted and with
  // marvane.corvella.in only once. The adult switch becomes "on", here false, and limitMinutes
  // appears only in the rule of kind limit.
  EXPECT_EQ(SafariBridge::reply(&document, nullptr),
            message(R"({"v":1,"on":false,"words":["word"],"sites":["blocked.example"],)"
                    R"("media":false,"allow":["alpha.example","corvella.in",)"
                    R"("marvane.corvella.in","zeta.example"],)"
                    R"("video":{"youtubeShorts":false,"instagramReels":false,"tiktok":true},)"
                    R"("youtube":{"channelMode":"allow","channels":["UC1"],"strict":true},)"
                    R"("siteRules":[{"host":"example.com","kind":"limit","limitMinutes":30,)"
                    R"("windows":[]},{"host":"news.example","kind":"always","windows":[]}]})"));
}

TEST(SafariBridgeReply, TodayGoesWithoutItsPerBrowserPart) {
  const SitesToday today{"2025-03-31",
                         {{"example.com", 1800, 1800, 1743458400000,
                           std::map<std::string, std::int64_t>{{"chrome", 30}}}}};
  // The domains given here take the place of the default own sites, so the allow list holds just
  // own.example. The chrome entry of the day's use must not reach the reply.
  const auto reply = SafariBridge::reply(nullptr, &today, {.domains = {"own.example"}});
  EXPECT_EQ(reply.at("allow"), message(R"(["own.example"])"));
  EXPECT_EQ(reply.at("today"),
            message(R"({"day":"2025-03-31","sites":[{"host":"example.com","limitSeconds":1800,)"
                    R"("restsUntil":1743458400000,"usedSeconds":1800}]})"));
}

// ---- usage --------------------------------------------------------------------------------------

TEST(SafariBridgeUsage, ReadsOnlyUsageMessagesOfAKnownFormat) {
  using Request = SafariBridge::UsageRequest;
  EXPECT_EQ(SafariBridge::usageRequest(
                message(R"({"type":"usage","v":1,"day":"2025-03-31","host":"a.b","seconds":30})")),
            (Request{"2025-03-31", "a.b", 30}));
  // A newer format number is still read, but a seconds value that is no whole number falls back to
  // the default of the field and does not spoil the message. A missing or bad "v" is stricter:
  // below, it refuses the whole message.
  EXPECT_EQ(SafariBridge::usageRequest(message(R"({"type":"usage","v":2,"seconds":2.5})")),
            (Request{}));
  EXPECT_EQ(SafariBridge::usageRequest(message(R"({"type":"usage","v":1,"seconds":true})")),
            (Request{}));
  for (const auto* text :
       {R"({"type":"usage"})", R"({"type":"usage","v":0})", R"({"type":"usage","v":true})",
        R"({"type":"usage","v":1.5})", R"({"type":"catch","v":1})", "{}"}) {
    EXPECT_FALSE(SafariBridge::usageRequest(message(text))) << text;
  }
}

struct UsageCase {
  const char* name;
  std::string message;
  std::optional<std::string> profile;
  std::optional<std::string> expectedProfile;  // none: no record
};

TEST(SafariBridgeUsage, MakesSafariRecordsOfAdmittedUsage) {
  const auto document = policy();
  // Berlin moved its clocks forward on 30 March 2025, so the "yesterday" case lies on a day of 23
  // hours. Days therefore have to be told apart by calendar date in the given zone, not by
  // subtracting 24 hours.
  const Date now = testing::kAfterSpringDay;  // 31 March in Berlin
  const auto usage = [](const char* day, const char* host, int seconds) {
    return std::string(R"({"type":"usage","v":1,"day":")") + day + R"(","host":")" + host +
           R"(","seconds":)" + std::to_string(seconds) + "}";
  };
  // The cases pair a value just inside a rule with one just outside. A profile is lowercased and
  // kept up to 40 characters; one that is longer or holds a space becomes "default", and the usage
  // still counts. A day before yesterday, 0 or 121 seconds, or a host whose rule is not a limit
  // gives no record at all.
  const std::vector<UsageCase> cases{
      {"no profile", usage("2025-03-31", "www.example.com", 30), std::nullopt, "default"},
      {"a profile id in capitals", usage("2025-03-31", "example.com", 30),
       "6B29FC40-CA47-1067-B31D-00DD010662DA", "6b29fc40-ca47-1067-b31d-00dd010662da"},
      {"a profile with a space", usage("2025-03-31", "example.com", 30), "My Work", "default"},
      {"a profile of 41", usage("2025-03-31", "example.com", 30), std::string(41, 'a'), "default"},
      {"a profile of 40", usage("2025-03-31", "example.com", 30), std::string(40, 'a'),
       std::string(40, 'a')},
      {"yesterday", usage("2025-03-30", "example.com", 30), std::nullopt, "default"},
      {"the day before yesterday", usage("2025-03-29", "example.com", 30), std::nullopt, {}},
      {"121 seconds", usage("2025-03-31", "example.com", 121), std::nullopt, {}},
      {"0 seconds", usage("2025-03-31", "example.com", 0), std::nullopt, {}},
      {"a host without a limit", usage("2025-03-31", "news.example", 30), std::nullopt, {}},
      {"not a usage message", R"({"type":"catch","reason":"x"})", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const auto record =
        SafariBridge::usage(message(c.message), c.profile, &document, now, testing::kBerlin);
    ASSERT_EQ(record.has_value(), c.expectedProfile.has_value()) << c.name;
    if (!record) continue;
    EXPECT_EQ(record->browser, "safari") << c.name;
    EXPECT_EQ(record->profile, *c.expectedProfile) << c.name;
    EXPECT_EQ(record->host, "example.com") << c.name << ": the rule's host";
    EXPECT_EQ(record->seconds, 30) << c.name;
    EXPECT_EQ(record->at, now) << c.name;
    // The bridge leaves seq at 0; a free number is found only when RecordFiles::writeUsage stores
    // the record.
    EXPECT_EQ(record->seq, 0) << c.name;
  }
  EXPECT_FALSE(SafariBridge::usage(message(usage("2025-03-31", "example.com", 30)), std::nullopt,
                                   nullptr, now, testing::kBerlin))
      << "no policy, no record";
}

}  // namespace
}  // namespace MacBrowsers
