#include "lib/policy/removal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lib/policy/removal_gate.hpp"

namespace MacPolicy {
namespace {

using platform::Date;

const Date kRemovalNow(1'700'000'000.0);
const TrustedNow kRemovalTrusted = TrustedNow::trusted(kRemovalNow);
const TrustedNow kRemovalProvisional = TrustedNow::provisional(kRemovalNow);
constexpr double kRemovalHour = 3600;
constexpr double kDay = 86400;

// A document that protects something in every row of the protections.
PolicyDocument everythingOn() {
  PolicyDocument d;
  d.blocker = {true, true, true, true, true};
  d.lists.sites = {"example.com"};
  d.lists.keywords = {"word"};
  d.lists.allow = {"allowed.com"};
  d.apps.push_back(PolicyDocument::AppRule{
      "com.example.app", std::nullopt, PolicyDocument::AppRule::Kind::always, std::nullopt, {}});
  d.workarounds = {true, true, true, true, true, true};
  d.sleep.on = true;
  d.sleep.locked = true;
  d.sleep.lockedUntil = kRemovalNow.adding(-kDay);
  d.morning.on = true;
  d.autoPanic.on = true;
  d.aiShield.on = true;
  d.browsers = {true, true};
  d.video = {true, true, true};
  d.sites.push_back(PolicyDocument::SiteRule("example.org", PolicyDocument::AppRule::Kind::always));
  d.locks.uninstallUntil = kRemovalNow.adding(-kDay);
  d.locks.uninstallStartedAt = kRemovalNow.adding(-10 * kDay);
  d.locks.owner = "me";
  return d;
}

// ---- isOff and the removal proposal -----------------------------------------

TEST(RemovalTest, IsOffTurnsOnEveryProtectionRow) {
  EXPECT_TRUE(Removal::isOff(PolicyDocument{}));
  struct Case {
    const char* name;
    std::function<void(PolicyDocument&)> set;
  };
  const Case rows[] = {
      {"adult", [](auto& d) { d.blocker.adult = true; }},
      {"strict", [](auto& d) { d.blocker.strict = true; }},
      {"safeDNS", [](auto& d) { d.blocker.safeDNS = true; }},
      {"safeSearch", [](auto& d) { d.blocker.safeSearch = true; }},
      {"youTubeStrict", [](auto& d) { d.blocker.youTubeStrict = true; }},
      {"blocked site", [](auto& d) { d.lists.sites = {"x.com"}; }},
      {"keyword", [](auto& d) { d.lists.keywords = {"x"}; }},
      {"app rule", [](auto& d) { d.apps = everythingOn().apps; }},
      {"privateWindows", [](auto& d) { d.workarounds.privateWindows = true; }},
      {"newBrowsers", [](auto& d) { d.workarounds.newBrowsers = true; }},
      {"vpnApps", [](auto& d) { d.workarounds.vpnApps = true; }},
      {"virtualMachines", [](auto& d) { d.workarounds.virtualMachines = true; }},
      {"newApps", [](auto& d) { d.workarounds.newApps = true; }},
      {"mirroring", [](auto& d) { d.workarounds.mirroring = true; }},
      {"sleep on", [](auto& d) { d.sleep.on = true; }},
      {"sleep locked", [](auto& d) { d.sleep.locked = true; }},
      {"morning", [](auto& d) { d.morning.on = true; }},
      {"autoPanic", [](auto& d) { d.autoPanic.on = true; }},
      {"aiShield", [](auto& d) { d.aiShield.on = true; }},
      {"lockIn", [](auto& d) { d.browsers.lockIn = true; }},
      {"youtubeShorts", [](auto& d) { d.video.youtubeShorts = true; }},
      {"instagramReels", [](auto& d) { d.video.instagramReels = true; }},
      {"tiktok", [](auto& d) { d.video.tiktok = true; }},
      {"site rule", [](auto& d) { d.sites = everythingOn().sites; }},
      {"uninstall end, even a past one",
       [](auto& d) { d.locks.uninstallUntil = kRemovalNow.adding(-1); }},
  };
  for (const auto& row : rows) {
    PolicyDocument d;
    row.set(d);
    EXPECT_FALSE(Removal::isOff(d)) << row.name;
  }
}

TEST(RemovalTest, IsOffIgnoresWhatProtectsNothing) {
  PolicyDocument d;
  d.lists.allow = {"allowed.com"};
  d.browsers.requireMarvane = true;
  d.sleep.lockedUntil = kRemovalNow.adding(kDay);
  d.sleep.window = DailyWindow(60, 120);
  d.sleep.allowApps = {"com.example.app"};
  d.knownApps = {"com.example.app"};
  d.sosUntil = kRemovalNow.adding(kDay);
  d.autoPanic.threshold = 3;
  d.locks.uninstallStartedAt = kRemovalNow;
  d.locks.owner = "me";
  d.locks.cooldowns["site:x.com"] = {kRemovalNow, kRemovalNow.adding(kDay), false};
  d.locks.opener = LockOpener{};
  d.key.holder = PolicyDocument::Key::Holder::ally;
  d.youtube.channelMode = PolicyDocument::YouTube::ChannelMode::block;
  d.version = 42;
  d.op = "x";
  EXPECT_TRUE(Removal::isOff(d));
}

TEST(RemovalTest, ProposalSwitchesProtectionsOffAndKeepsTheRest) {
  PolicyDocument from = everythingOn();
  from.version = 9;
  from.op = "set";
  from.updatedAt = kRemovalNow;
  from.sleep.window = DailyWindow(60, 120);
  from.sleep.allowApps = {"com.example.notes"};
  from.autoPanic.threshold = 4;
  from.locks.cooldowns["site:x.com"] = {kRemovalNow, kRemovalNow.adding(kDay), false};
  from.locks.opener = LockOpener{};
  from.key.holder = PolicyDocument::Key::Holder::ember;
  from.knownApps = {"com.example.app"};
  from.sosUntil = kRemovalNow.adding(kDay);

  const PolicyDocument off = Removal::proposal(from);
  EXPECT_TRUE(Removal::isOff(off));
  EXPECT_EQ(off.sleep.lockedUntil, std::nullopt);
  EXPECT_EQ(off.locks.uninstallStartedAt, std::nullopt);
  EXPECT_EQ(off.locks.owner, std::nullopt);

  // Put back what the proposal is meant to change: the rest must be equal.
  PolicyDocument rest = off;
  rest.blocker = from.blocker;
  rest.lists.sites = from.lists.sites;
  rest.lists.keywords = from.lists.keywords;
  rest.apps = from.apps;
  rest.workarounds = from.workarounds;
  rest.sleep.on = from.sleep.on;
  rest.sleep.locked = from.sleep.locked;
  rest.sleep.lockedUntil = from.sleep.lockedUntil;
  rest.morning = from.morning;
  rest.autoPanic.on = from.autoPanic.on;
  rest.aiShield = from.aiShield;
  rest.browsers.lockIn = from.browsers.lockIn;
  rest.video = from.video;
  rest.sites = from.sites;
  rest.locks.uninstallUntil = from.locks.uninstallUntil;
  rest.locks.uninstallStartedAt = from.locks.uninstallStartedAt;
  rest.locks.owner = from.locks.owner;
  EXPECT_TRUE(rest == from);
}

// ---- the guardian's refusal ------------------------------------------------------

PolicyDocument offLockedUntil(Date until) {
  PolicyDocument d;
  d.locks.uninstallUntil = until;
  return d;
}

PolicyDocument withKeyHolder(PolicyDocument d) {
  d.key.holder = PolicyDocument::Key::Holder::ally;
  return d;
}

PolicyDocument withStrict() {
  PolicyDocument d;
  d.blocker.strict = true;
  return d;
}

PolicyDocument sleepLocked(std::optional<Date> until, std::optional<std::string> op = {}) {
  PolicyDocument d;
  d.sleep.on = true;
  d.sleep.locked = true;
  d.sleep.lockedUntil = until;
  d.op = std::move(op);
  return d;
}

TEST(RemovalTest, GuardianRefusalTable) {
  using Doc = std::optional<PolicyDocument>;
  struct Case {
    const char* name;
    Doc live;
    Doc copy;
    TrustedNow now;
    const char* word;  // nullptr: leaving is allowed
  };
  const Case cases[] = {
      {"nothing to judge", std::nullopt, std::nullopt, kRemovalTrusted, nullptr},
      {"live off", PolicyDocument{}, std::nullopt, kRemovalTrusted, nullptr},
      {"live off but locked", offLockedUntil(kRemovalNow.adding(kDay)), std::nullopt,
       kRemovalTrusted, "locked"},
      {"live lock past, provisional now", offLockedUntil(kRemovalNow.adding(-kDay)), std::nullopt,
       kRemovalProvisional, "locked"},
      {"live lock run out still recorded", offLockedUntil(kRemovalNow.adding(-kDay)), std::nullopt,
       kRemovalTrusted, "protections_on"},
      {"live off with a key holder", withKeyHolder(PolicyDocument{}), std::nullopt, kRemovalTrusted,
       "key_held"},
      {"lock comes before the key", withKeyHolder(offLockedUntil(kRemovalNow.adding(kDay))),
       std::nullopt, kRemovalTrusted, "locked"},
      {"live protects, copy off", withStrict(), PolicyDocument{}, kRemovalTrusted,
       "protections_on"},
      {"live off, copy locked: copy ignored", PolicyDocument{},
       offLockedUntil(kRemovalNow.adding(kDay)), kRemovalTrusted, nullptr},
      {"copy lock past, provisional now", std::nullopt, offLockedUntil(kRemovalNow.adding(-kDay)),
       kRemovalProvisional, "locked"},
      {"copy lock in force", std::nullopt, offLockedUntil(kRemovalNow.adding(kDay)),
       kRemovalTrusted, "locked"},
      {"copy with a key holder", std::nullopt, withKeyHolder(withStrict()), kRemovalTrusted,
       "key_held"},
      {"copy protects, ratchet accepts", std::nullopt, everythingOn(), kRemovalTrusted, nullptr},
      {"copy off", std::nullopt, PolicyDocument{}, kRemovalTrusted, nullptr},
      {"copy sleep locked without end: ratchet waits", std::nullopt, sleepLocked(std::nullopt),
       kRemovalTrusted, "protections_on"},
      {"copy sleep locked until later: ratchet rejects", std::nullopt,
       sleepLocked(kRemovalNow.adding(kDay)), kRemovalTrusted, "locked"},
      {"copy made by the leave operation is still judged", std::nullopt,
       sleepLocked(kRemovalNow.adding(kDay), "guardian-leave"), kRemovalTrusted, "locked"},
  };
  for (const auto& c : cases) {
    const auto refusal = Removal::guardianRefusal(c.live, c.copy, c.now);
    if (c.word == nullptr) {
      EXPECT_EQ(refusal, std::nullopt) << c.name;
    } else {
      ASSERT_TRUE(refusal.has_value()) << c.name;
      EXPECT_EQ(platform::rawValue(*refusal), c.word) << c.name;
    }
  }
}

TEST(RemovalTest, RefusalWords) {
  EXPECT_EQ(platform::rawValue(Removal::Refusal::locked), "locked");
  EXPECT_EQ(platform::rawValue(Removal::Refusal::keyHeld), "key_held");
  EXPECT_EQ(platform::rawValue(Removal::Refusal::protectionsOn), "protections_on");
  EXPECT_EQ(platform::fromRawValue<Removal::Refusal>("key_held"), Removal::Refusal::keyHeld);
  EXPECT_EQ(platform::fromRawValue<Removal::Refusal>("keyHeld"), std::nullopt);
  EXPECT_EQ(Removal::window, 1800.0);
}

// ---- the gate the main application shows ---------------------------------------

PolicyDocument withCooldowns(std::initializer_list<std::pair<std::string, double>> ends) {
  PolicyDocument d;
  for (const auto& [key, offset] : ends) {
    d.locks.cooldowns[key] = {kRemovalNow.adding(-kDay), kRemovalNow.adding(offset), false};
  }
  return d;
}

TEST(RemovalGateTest, GateTable) {
  using G = RemovalGate;
  using Doc = std::optional<PolicyDocument>;
  PolicyDocument everything = sleepLocked(kRemovalNow.adding(kDay));
  everything.key.holder = PolicyDocument::Key::Holder::ember;
  everything.locks = withCooldowns({{"site:x.com", kDay}}).locks;
  everything.locks.uninstallUntil = kRemovalNow.adding(-kRemovalHour);

  struct Case {
    const char* name;
    Doc policy;
    bool filterInstalled;
    TrustedNow now;
    G gate;
  };
  const Case cases[] = {
      {"no policy, no filter", std::nullopt, false, kRemovalTrusted, G{G::Open{}}},
      {"no policy, filter installed", std::nullopt, true, kRemovalTrusted, G{G::Unreadable{}}},
      {"nothing holds", PolicyDocument{}, true, kRemovalTrusted, G{G::Open{}}},
      {"nothing holds, provisional", PolicyDocument{}, true, kRemovalProvisional, G{G::Open{}}},
      {"locked", offLockedUntil(kRemovalNow.adding(kDay)), true, kRemovalProvisional,
       G{G::LockedUntil{kRemovalNow.adding(kDay)}}},
      {"lock ends exactly now", offLockedUntil(kRemovalNow), true, kRemovalTrusted, G{G::Open{}}},
      {"lock past, provisional, everything else holds too", everything, true, kRemovalProvisional,
       G{G::CheckingTime{}}},
      {"lock past, trusted: the sleep lock comes next", everything, true, kRemovalTrusted,
       G{G::SleepStrictUntil{kRemovalNow.adding(kDay)}}},
      {"sleep lock past, provisional", sleepLocked(kRemovalNow.adding(-kRemovalHour)), true,
       kRemovalProvisional, G{G::SleepStrictUntil{kRemovalNow.adding(-kRemovalHour)}}},
      {"sleep locked without end shows no date", sleepLocked(std::nullopt), true, kRemovalTrusted,
       G{G::Open{}}},
      {"key held", withKeyHolder(PolicyDocument{}), true, kRemovalTrusted, G{G::KeyFirst{}}},
      {"key before cooldowns", withKeyHolder(withCooldowns({{"adult", kDay}})), true,
       kRemovalTrusted, G{G::KeyFirst{}}},
      {"uncounted cooldowns",
       withCooldowns({{"allow:x.com", kDay}, {"knownApp:com.x", kDay}, {"key", kDay}}), true,
       kRemovalTrusted, G{G::Open{}}},
      {"keyword cooldown counts", withCooldowns({{"keyword:word", kRemovalHour}}), true,
       kRemovalTrusted, G{G::WaitsUntil{kRemovalNow.adding(kRemovalHour)}}},
      {"a cooldown named like the key but longer counts", withCooldowns({{"keys", kRemovalHour}}),
       true, kRemovalTrusted, G{G::WaitsUntil{kRemovalNow.adding(kRemovalHour)}}},
      {"latest of the counted cooldowns",
       withCooldowns(
           {{"site:a.com", kRemovalHour}, {"strict", 3 * kDay}, {"allow:b.com", 9 * kDay}}),
       true, kRemovalTrusted, G{G::WaitsUntil{kRemovalNow.adding(3 * kDay)}}},
      {"ended cooldowns are ignored", withCooldowns({{"strict", -kRemovalHour}, {"adult", 0}}),
       true, kRemovalTrusted, G{G::Open{}}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RemovalGate::read(c.policy, c.filterInstalled, c.now) == c.gate) << c.name;
  }
}

}  // namespace
}  // namespace MacPolicy
