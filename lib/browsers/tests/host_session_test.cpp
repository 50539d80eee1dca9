#include "lib/browsers/host_session.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/browsers/tests/berlin_days.hpp"

namespace MacBrowsers {
namespace {

using MacPolicy::PolicyDocument;
using NativeMessage::Beat;
using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;

const MarvaneExtension kSessionIDs;
using testing::kBerlin;
const Date kStart = testing::kAfterSpringDay;

const char* const kWelcome = R"({"policyVersion":3,"type":"welcome","v":1})";
const char* const kPolicy =
    R"({"follow":true,"lists":{"allow":[],"keywords":[],"sites":["bad.com"]},"policyVersion":3,)"
    R"("sites":[{"host":"example.com","kind":"limit","limitMinutes":30,"windows":[]}],)"
    R"("toggles":{"adult":true,"privateWindows":true,"safeSearch":false},"type":"policy","v":1,)"
    R"("video":{"instagramReels":false,"tiktok":false,"youtubeShorts":false},)"
    R"("youtube":{"channelMode":"off","channels":[],"strict":false}})";
const char* const kNoLock = R"({"type":"lock","v":1})";
const char* const kDoorShut = R"({"open":false,"type":"door","v":1})";
const char* const kToday =
    R"({"day":"2025-03-31","sites":[{"host":"example.com","limitSeconds":1800,"usedSeconds":60}],)"
    R"("type":"today","v":1})";

PolicyDocument policy() {
  PolicyDocument document;
  document.version = 3;
  document.blocker.adult = true;
  document.lists.sites = {"bad.com"};
  document.sites = {PolicyDocument::SiteRule("example.com", Kind::limit, 30)};
  return document;
}

// One connection: the files the host would read, the clock, and the session.
class Connection {
 public:
  explicit Connection(HostCaller caller = {LockedBrowser::chrome, kSessionIDs.chromeID})
      : session(std::move(caller)) {
    doors->browsers["chrome"] = {false, "notAnswering", Date(1)};
    today = SitesToday{"2025-03-31",
                       {{"example.com", 60, 1800, std::nullopt,
                         std::map<std::string, std::int64_t>{{"chrome", 60}}}}};
  }

  HostSession::Step send(std::string_view message) {
    return session.handle(platform::toBytes(message), now,
                          {.policy = policy ? &*policy : nullptr,
                           .doors = doors ? &*doors : nullptr,
                           .today = today ? &*today : nullptr},
                          kBerlin);
  }
  std::vector<std::string> replies(std::string_view message) {
    return texts(send(message).replies);
  }

  static std::vector<std::string> texts(const std::vector<platform::Bytes>& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(platform::toString(m));
    return out;
  }

  HostSession session;
  Date now = kStart;
  std::optional<PolicyDocument> policy = MacBrowsers::policy();
  std::optional<DoorFile> doors = DoorFile{};
  std::optional<SitesToday> today;
};

using Lines = std::vector<std::string>;

TEST(HostSession, ScriptOfMessagesAndReplies) {
  Connection c;
  struct Line {
    const char* in;
    Lines out;
  };
  const std::vector<Line> script{
      // The first beat is greeted with everything, as a hello would be.
      {R"({"type":"beat","v":1})", {kWelcome, kPolicy, kNoLock, kDoorShut, kToday}},
      // Nothing changed: nothing to say.
      {R"({"type":"beat","v":1,"state":"on"})", {}},
      // Every hello gets the full state again, without a second welcome.
      {R"({"type":"hello","v":1,"profile":"work"})", {kPolicy, kNoLock, kDoorShut, kToday}},
      {R"({"type":"adopt","v":1,"sites":["a.com"]})", {R"({"type":"adopted","v":1})"}},
      {R"({"type":"adopt","v":1,"sites":["nodot"]})", {}},
      {"not json", {}},
      {R"({"type":"bye","v":1})", {}},
  };
  for (const auto& line : script) EXPECT_EQ(c.replies(line.in), line.out) << line.in;
}

TEST(HostSession, FirstBeatGreetsAsFarAsInputsArePresent) {
  Connection c;
  c.policy.reset();
  c.doors.reset();
  const auto step = c.send(R"({"type":"beat","v":1})");
  EXPECT_EQ(Connection::texts(step.replies), (Lines{R"({"type":"welcome","v":1})", kToday}));
  EXPECT_TRUE(c.session.greeted());
  ASSERT_TRUE(step.record);
  EXPECT_EQ(*step.record, (Beat{.browser = "chrome", .at = kStart, .profile = "default"}));
  EXPECT_EQ(c.session.fileName(), "chrome.default.json");

  // Inputs that come back are sent once they differ from what was sent.
  c.policy = policy();
  EXPECT_EQ(c.replies(R"({"type":"beat","v":1})"), (Lines{kPolicy, kNoLock}));
}

TEST(HostSession, AnUnchangedBeatRefreshesOnlyTheRecord) {
  Connection c;
  c.send(R"({"type":"hello","v":1,"version":"1.2.0","state":"on"})");
  c.now = kStart.adding(30);
  const auto step = c.send(R"({"type":"beat","v":1,"state":"dozing"})");
  EXPECT_TRUE(step.replies.empty());
  ASSERT_TRUE(step.record);
  EXPECT_EQ(step.record->at, kStart.adding(30));
  EXPECT_EQ(step.record->state, "on");  // an unknown state keeps the old one
  EXPECT_EQ(step.record->extensionVersion, "1.2.0");
}

TEST(HostSession, AnEndedLockIsSaidOnce) {
  Connection c;
  c.policy->locks.uninstallUntil = kStart.adding(10.0004);
  const auto first = c.replies(R"({"type":"hello","v":1})");
  EXPECT_EQ(first[2], R"({"type":"lock","until":1743373810000,"v":1})");
  c.now = kStart.adding(20);
  EXPECT_EQ(c.replies(R"({"type":"beat","v":1})"), (Lines{kNoLock}));
  EXPECT_EQ(c.replies(R"({"type":"beat","v":1})"), Lines{});
  EXPECT_EQ(c.session.policyChanged(&*c.policy, c.now), std::vector<platform::Bytes>{});
}

TEST(HostSession, ForeignExtensionIsNotSpokenTo) {
  Connection c({LockedBrowser::chrome, "aaaabbbbccccddddeeeeffffgggghhhh"});
  const auto step = c.send(R"({"type":"hello","v":1})");
  EXPECT_EQ(step, (HostSession::Step{.exit = true}));
  EXPECT_FALSE(c.session.beat());
  EXPECT_FALSE(c.session.greeted());

  // A caller without any id (started by hand) passes the gate.
  Connection byHand(HostCaller{});
  EXPECT_FALSE(byHand.send(R"({"type":"hello","v":1})").replies.empty());
}

TEST(HostSession, UsageNumbersHaveNoGapsAroundInvalidMessages) {
  Connection c;
  const auto usage = [&](std::string_view seconds) {
    return c.send(
        std::string(
            R"({"type":"usage","v":1,"day":"2025-03-31","host":"www.example.com","seconds":)") +
        std::string(seconds) + "}");
  };
  const auto first = usage("30");
  ASSERT_TRUE(first.usage);
  EXPECT_EQ(first.usage->seq, 0);
  EXPECT_EQ(first.usage->host, "example.com");
  EXPECT_EQ(first.usage->browser, "chrome");
  EXPECT_EQ(first.usage->profile, "default");
  for (const auto* invalid : {"0", "121", "true", "\"30\""}) {
    const auto step = usage(invalid);
    EXPECT_FALSE(step.usage) << invalid;
    EXPECT_TRUE(step.record) << invalid;
  }
  EXPECT_EQ(c.send(R"({"type":"usage","v":0,"day":"2025-03-31","host":"example.com","seconds":5})"),
            HostSession::Step{});
  EXPECT_EQ(c.send("{\"type\":\"usage\""), HostSession::Step{});
  const auto second = usage("120");
  ASSERT_TRUE(second.usage);
  EXPECT_EQ(second.usage->seq, 1);
  EXPECT_EQ(c.session.usageCount(), 2);

  c.policy.reset();  // without a policy nothing is admitted
  EXPECT_FALSE(usage("30").usage);
}

TEST(HostSession, VersionZeroChangesNothing) {
  Connection c;
  EXPECT_EQ(c.send(R"({"type":"hello","v":0})"), HostSession::Step{});
  EXPECT_FALSE(c.session.beat());
  EXPECT_FALSE(c.session.fileName());
  EXPECT_FALSE(c.session.closed(c.now));
}

TEST(HostSession, ProfilesThatMayNameFiles) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("work-2")", "work-2"},
      {"\"" + std::string(40, 'p') + "\"", std::string(40, 'p')},
      {"\"" + std::string(41, 'p') + "\"", "default"},
      {R"("Work")", "default"},
      {R"("../etc")", "default"},
      {R"(".hidden")", "default"},
      {R"("a/b")", "default"},
      {R"("")", "default"},
      {"7", "default"},
  };
  for (const auto& [profile, expected] : cases) {
    Connection c;
    const auto step = c.send(R"({"type":"hello","v":1,"profile":)" + profile + "}");
    ASSERT_TRUE(step.record) << profile;
    EXPECT_EQ(step.record->profile, expected) << profile;
    EXPECT_EQ(c.session.fileName(), "chrome." + expected + ".json");
  }
}

TEST(HostSession, BrowserFromTheCallerElseFromTheHello) {
  const std::vector<std::tuple<std::optional<LockedBrowser>, std::string, std::string>> cases{
      {std::nullopt, R"("Chrome")", "chrome"},      {std::nullopt, R"("FIREFOX")", "firefox"},
      {std::nullopt, R"("opera")", "other"},        {std::nullopt, R"("../x")", "other"},
      {LockedBrowser::edge, R"("chrome")", "edge"},
  };
  for (const auto& [browser, named, expected] : cases) {
    Connection c({browser, std::nullopt});
    const auto step = c.send(R"({"type":"hello","v":1,"browser":)" + named + "}");
    EXPECT_EQ(step.record->browser, expected) << named;
  }
}

TEST(HostSession, DoorsFollowTheFileForKnownBrowsersOnly) {
  Connection c;
  c.doors = DoorFile{};  // no entry: open
  EXPECT_EQ(c.replies(R"({"type":"hello","v":1})")[3], R"({"open":true,"type":"door","v":1})");
  c.doors->browsers["chrome"] = {false, std::nullopt, Date(2)};
  EXPECT_EQ(Connection::texts(c.session.doorsChanged(&*c.doors)), Lines{kDoorShut});
  EXPECT_TRUE(c.session.doorsChanged(&*c.doors).empty());
  EXPECT_TRUE(c.session.doorsChanged(nullptr).empty());

  Connection other(HostCaller{});
  const auto replies = other.replies(R"({"type":"hello","v":1,"browser":"opera"})");
  for (const auto& reply : replies) EXPECT_EQ(reply.find("\"door\""), std::string::npos) << reply;
  EXPECT_TRUE(other.session.doorsChanged(&*other.doors).empty());
}

TEST(HostSession, ChangesBeforeTheGreetingAreKeptForIt) {
  Connection c;
  EXPECT_TRUE(c.session.policyChanged(&*c.policy, c.now).empty());
  EXPECT_TRUE(c.session.todayChanged(&*c.today).empty());
  EXPECT_TRUE(c.session.doorsChanged(&*c.doors).empty());
  EXPECT_FALSE(c.session.sentPolicyVersion());
  EXPECT_EQ(c.replies(R"({"type":"beat","v":1})").size(), 5u);

  // After it, only what differs.
  auto newer = *c.policy;
  newer.version = 4;
  const auto pushed = Connection::texts(c.session.policyChanged(&newer, c.now));
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_NE(pushed[0].find(R"("policyVersion":4)"), std::string::npos);

  auto sameForExtensions = *c.today;
  sameForExtensions.sites[0].browsers = std::map<std::string, std::int64_t>{{"edge", 60}};
  EXPECT_TRUE(c.session.todayChanged(&sameForExtensions).empty());
  sameForExtensions.sites[0].usedSeconds = 61;
  EXPECT_EQ(c.session.todayChanged(&sameForExtensions).size(), 1u);
}

TEST(HostSession, BlocksCountOnlyForAdultKinds) {
  Connection c;
  c.now = kStart.adding(5);
  const std::vector<std::pair<std::string, std::int64_t>> cases{
      {"adult_site", 1}, {"social_post", 2}, {"gambling", 2}, {"Adult_site", 2}, {"", 2},
  };
  for (const auto& [kind, expected] : cases) {
    const auto step = c.send(R"({"type":"blocked","v":1,"kind":")" + kind + "\"}");
    EXPECT_EQ(step.record->blockedSinceLaunch, expected) << kind;
  }
  EXPECT_EQ(c.session.beat()->lastBlocked, "social_post");
  EXPECT_EQ(c.session.beat()->lastBlockedAt, kStart.adding(5));
}

TEST(HostSession, RequestsAndTheEnd) {
  Connection c;
  c.send(R"({"type":"hello","v":1,"profile":"work"})");
  const auto add = c.send(R"({"type":"add","v":1,"site":"HTTPS://New.Example.org/x"})");
  ASSERT_TRUE(add.request);
  EXPECT_EQ(add.request->fileName(), "add.chrome.work.1743373800000.json");
  EXPECT_TRUE(add.replies.empty());
  EXPECT_EQ(c.send(R"({"type":"open","v":1,"page":"sos"})").request->page, "sos");

  const auto bye = c.send(R"({"type":"bye","v":1})");
  EXPECT_TRUE(bye.exit);
  EXPECT_TRUE(bye.record);

  const Date opened = c.session.beat()->at;
  const auto last = c.session.closed(kStart.adding(99));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->closedAt, kStart.adding(99));
  EXPECT_EQ(last->at, opened);
  // The next message of a connection clears the closing mark again.
  EXPECT_FALSE(c.send(R"({"type":"beat","v":1})").record->closedAt);
}

}  // namespace
}  // namespace MacBrowsers
