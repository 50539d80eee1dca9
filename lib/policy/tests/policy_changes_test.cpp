/*
 * Compares pairs of policy documents and checks which fields count as tightened or loosened, which
 * way an uninstall lock moves, and how one field is put back to its current value. Table cases
 * hold two edits, each applied to a fresh default document, and Ratchet::changes must return
 * exactly the expected list, order included. Lock ends do not appear in that list; they go through
 * lockDirection, which also needs the time. The last tests pass single fields to restore and check
 * that it alters the target for that field and leaves its neighbours as they were.
 */
#include "lib/policy/policy_changes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MacPolicy {
namespace {

using platform::Date;
using Ratchet::Change;
using Ratchet::Direction;
using Kind = PolicyDocument::AppRule::Kind;
using Switch = PolicyDocument::Video::Switch;
using Edit = std::function<void(PolicyDocument&)>;

constexpr auto tighten = Direction::tighten;
constexpr auto loosen = Direction::loosen;

// Arguments left out stay empty instead of becoming zero. A limit rule made without minutes
// therefore has no limitMinutes at all, which one case below depends on.
PolicyDocument::AppRule appRule(std::string bundleID, Kind kind,
                                std::optional<std::int64_t> limit = std::nullopt,
                                std::vector<DailyWindow> windows = {},
                                std::optional<std::string> teamID = std::nullopt) {
  PolicyDocument::AppRule rule;
  rule.bundleID = std::move(bundleID);
  rule.teamID = std::move(teamID);
  rule.kind = kind;
  rule.limitMinutes = limit;
  rule.windows = std::move(windows);
  return rule;
}

// Both edits start from a default document; proposed is not applied on top of current. Whatever
// current sets and proposed does not repeat is therefore seen as removed or switched off.
struct ChangeCase {
  const char* name;
  Edit current;
  Edit proposed;
  std::vector<Change> expected;
};

void expectChanges(const std::vector<ChangeCase>& cases) {
  for (const auto& c : cases) {
    PolicyDocument current;
    PolicyDocument proposed;
    c.current(current);
    c.proposed(proposed);
    // Comparing whole vectors makes a missing, extra, repeated or misplaced change fail the case,
    // not only a wrong direction.
    EXPECT_EQ(Ratchet::changes(current, proposed), c.expected) << c.name;
  }
}

// Leaves the document at its defaults, so it stands for "everything off or absent" on either side
// of a case.
const Edit nothing = [](PolicyDocument&) {};

TEST(PolicyChangesTest, SwitchesAndLists) {
  expectChanges({
      {"no change", nothing, nothing, {}},
      {"switches in order",
       [](PolicyDocument& d) { d.blocker.strict = true; },
       [](PolicyDocument& d) {
         // The current side had only strict on. Since this edit does not repeat it, strict
         // loosens, and its entry comes between the two that tighten because the order is fixed by
         // field, not grouped by direction.
         d.blocker.adult = true;
         d.blocker.youTubeStrict = true;
       },
       {{PolicyField::adultBlocker(), tighten},
        {PolicyField::strict(), loosen},
        {PolicyField::youTubeStrict(), tighten}}},
      {"sites compare normalised",
       [](PolicyDocument& d) { d.lists.sites = {"alpha"}; },
       [](PolicyDocument& d) {
         // Entries are trimmed and lower-cased before comparing, so "  ALPHA \n" equals "alpha"
         // and yields nothing. The doubled "beta" yields one change, not two.
         d.lists.sites = {"  ALPHA \n", "beta", "beta"};
       },
       {{PolicyField::site("beta"), tighten}}},
      {"removed sites before added, each in text order",
       [](PolicyDocument& d) {
         // Both lists are written in reverse on purpose, so the expected order can only come from
         // sorting. Removals come before additions, each group sorted by itself.
         d.lists.sites = {"b.com", "a.com"};
       },
       [](PolicyDocument& d) {
         d.lists.sites = {"d.com", "c.com"};
       },
       {{PolicyField::site("a.com"), loosen},
        {PolicyField::site("b.com"), loosen},
        {PolicyField::site("c.com"), tighten},
        {PolicyField::site("d.com"), tighten}}},
      {"allowing loosens",
       [](PolicyDocument& d) { d.lists.allow = {"x"}; },
       [](PolicyDocument& d) { d.lists.allow = {"y"}; },
       {{PolicyField::allow("x"), tighten}, {PolicyField::allow("y"), loosen}}},
      {"keyword removed",
       [](PolicyDocument& d) { d.lists.keywords = {"Casino"}; },
       nothing,
       {{PolicyField::keyword("casino"), loosen}}},
      {"workarounds in order",
       [](PolicyDocument& d) { d.workarounds.mirroring = true; },
       [](PolicyDocument& d) {
         // The allow list works the other way round from the block lists: adding an entry there
         // loosens. These workaround switches follow the usual rule, where switching on tightens.
         d.workarounds.privateWindows = true;
         d.workarounds.vpnApps = true;
       },
       {{PolicyField::privateWindows(), tighten},
        {PolicyField::vpnApps(), tighten},
        {PolicyField::mirroring(), loosen}}},
      {"video switches",
       [](PolicyDocument& d) { d.video.tiktok = true; },
       [](PolicyDocument& d) { d.video.instagramReels = true; },
       {{PolicyField::video(Switch::instagramReels), tighten},
        {PolicyField::video(Switch::tiktok), loosen}}},
      {"browsers, morning, AI shield",
       [](PolicyDocument& d) { d.browsers.requireMarvane = true; },
       [](PolicyDocument& d) {
         // An edit may set several sections at once; the order expected below stays browsers,
         // morning, AI shield.
         d.browsers.lockIn = true;
         d.morning.on = true;
         d.aiShield.on = true;
       },
       {{PolicyField::lockIn(), tighten},
        {PolicyField::requireMarvane(), loosen},
        {PolicyField::morning(), tighten},
        {PolicyField::aiShield(), tighten}}},
  });
}

// A known app is exempt from the new-app block, so the list only has weight while that block is
// on. When the block is on in just one document, the switch itself is the only change reported,
// even if the lists differ too.
TEST(PolicyChangesTest, KnownAppsOnlyWhileNewAppsAreBlockedInBoth) {
  const Edit known = [](PolicyDocument& d) { d.knownApps = {"com.a"}; };
  // "COM.B" is reported as "com.b" below, so known apps are compared in lower case, unlike the
  // keys of app rules.
  const Edit moreKnown = [](PolicyDocument& d) { d.knownApps = {"com.a", "COM.B"}; };
  const auto newApps = [](Edit edit) {
    // The inner edit is captured by value because the returned function runs later, when
    // expectChanges goes through its cases.
    return [edit](PolicyDocument& d) {
      edit(d);
      d.workarounds.newApps = true;
    };
  };
  expectChanges({
      {"new apps off in the current document",
       known,
       newApps(moreKnown),
       {{PolicyField::newApps(), tighten}}},
      {"new apps on in both: adding loosens",
       newApps(known),
       newApps(moreKnown),
       {{PolicyField::knownApp("com.b"), loosen}}},
      {"new apps on in both: removing tightens",
       newApps(moreKnown),
       newApps(known),
       {{PolicyField::knownApp("com.b"), tighten}}},
  });
}

TEST(PolicyChangesTest, AppAndSiteRules) {
  // The rules are copied into the lambda, since the braced list given by the caller is gone before
  // the edit runs.
  const auto apps = [](std::vector<PolicyDocument::AppRule> rules) {
    return [rules](PolicyDocument& d) { d.apps = rules; };
  };
  const auto game = [](Kind kind, std::optional<std::int64_t> limit = std::nullopt,
                       std::vector<DailyWindow> windows = {},
                       std::optional<std::string> team = std::nullopt) {
    return appRule("com.game", kind, limit, std::move(windows), std::move(team));
  };
  // All cases but the last use this one key, so each pair of rules is judged as a change to a
  // single field and gives at most one entry.
  const auto field = PolicyField::app("com.game");
  // 1400 closed minutes: 40 open.
  const std::vector<DailyWindow> mostOfTheDay = {DailyWindow(0, 1400)};
  // These run from 18:00 to 20:00 and from 17:00 to 21:00. As blockedAt they leave 1440 - 120 =
  // 1320 and 1440 - 240 = 1200 minutes open, so the longer one is stricter; as allowedAt they open
  // 120 and 240, so the longer one is looser.
  const std::vector<DailyWindow> evening = {DailyWindow(1080, 1200)};
  const std::vector<DailyWindow> longEvening = {DailyWindow(1020, 1260)};
  // Going from a limit to blockedAt compares minutes: 60 to 40 open tightens, 30 to 40 loosens.
  // Going from blockedAt to a limit loosens even for 1 minute against 40, so the count does not
  // settle every pair. A newly added team identifier loosens although the kind becomes always. In
  // the last case "Com.A" sorts before "com.a" because upper-case letters have lower codes, and
  // the two count as different apps.
  expectChanges({
      {"rule added", nothing, apps({game(Kind::always)}), {{field, tighten}}},
      {"rule removed", apps({game(Kind::always)}), nothing, {{field, loosen}}},
      {"equal rules", apps({game(Kind::limit, 60)}), apps({game(Kind::limit, 60)}), {}},
      {"always to limit",
       apps({game(Kind::always)}),
       apps({game(Kind::limit, 60)}),
       {{field, loosen}}},
      {"limit 60 to 30",
       apps({game(Kind::limit, 60)}),
       apps({game(Kind::limit, 30)}),
       {{field, tighten}}},
      {"limit 30 to 60",
       apps({game(Kind::limit, 30)}),
       apps({game(Kind::limit, 60)}),
       {{field, loosen}}},
      {"limit without minutes counts as 0",
       apps({game(Kind::limit)}),
       apps({game(Kind::limit, 1)}),
       {{field, loosen}}},
      {"limit 60 to 40 open minutes",
       apps({game(Kind::limit, 60)}),
       apps({game(Kind::blockedAt, std::nullopt, mostOfTheDay)}),
       {{field, tighten}}},
      {"limit 30 to 40 open minutes",
       apps({game(Kind::limit, 30)}),
       apps({game(Kind::blockedAt, std::nullopt, mostOfTheDay)}),
       {{field, loosen}}},
      {"blockedAt to always",
       apps({game(Kind::blockedAt, std::nullopt, evening)}),
       apps({game(Kind::always)}),
       {{field, tighten}}},
      {"blockedAt to a longer blockedAt",
       apps({game(Kind::blockedAt, std::nullopt, evening)}),
       apps({game(Kind::blockedAt, std::nullopt, longEvening)}),
       {{field, tighten}}},
      {"blockedAt to a shorter blockedAt",
       apps({game(Kind::blockedAt, std::nullopt, longEvening)}),
       apps({game(Kind::blockedAt, std::nullopt, evening)}),
       {{field, loosen}}},
      {"allowedAt wider opens more",
       apps({game(Kind::allowedAt, std::nullopt, evening)}),
       apps({game(Kind::allowedAt, std::nullopt, longEvening)}),
       {{field, loosen}}},
      {"always to blockedAt",
       apps({game(Kind::always)}),
       apps({game(Kind::blockedAt, std::nullopt, mostOfTheDay)}),
       {{field, loosen}}},
      {"blockedAt to limit",
       apps({game(Kind::blockedAt, std::nullopt, mostOfTheDay)}),
       apps({game(Kind::limit, 1)}),
       {{field, loosen}}},
      {"a team identifier the current rule lacks",
       apps({game(Kind::limit, 60)}),
       apps({game(Kind::always, std::nullopt, {}, "TEAM1")}),
       {{field, loosen}}},
      {"the same team identifier",
       apps({game(Kind::limit, 60, {}, "TEAM1")}),
       apps({game(Kind::always, std::nullopt, {}, "TEAM1")}),
       {{field, tighten}}},
      {"keys in text order, exactly as written",
       apps({appRule("com.b", Kind::always), appRule("Com.A", Kind::always)}),
       apps({appRule("com.a", Kind::always)}),
       {{PolicyField::app("Com.A"), loosen},
        {PolicyField::app("com.a"), tighten},
        {PolicyField::app("com.b"), loosen}}},
  });

  const auto site = [](std::string host, Kind kind, std::optional<std::int64_t> limit = {}) {
    return PolicyDocument::SiteRule(host, kind, limit);
  };
  // Capturing by reference is enough here: expectChanges runs the edits before it returns, while
  // site is still in scope.
  expectChanges({
      {"site rule loosened",
       [&](PolicyDocument& d) { d.sites = {site("example.com", Kind::always)}; },
       [&](PolicyDocument& d) { d.sites = {site("example.com", Kind::limit, 30)}; },
       {{PolicyField::siteRule("example.com"), loosen}}},
      {"site rule added",
       nothing,
       [&](PolicyDocument& d) { d.sites = {site("example.com", Kind::limit, 30)}; },
       {{PolicyField::siteRule("example.com"), tighten}}},
  });
}

// Every rule held under a key is judged, not only the first: a looser rule
// slipped in behind a stricter one, or a stricter one dropped, is a loosening.
TEST(PolicyChangesTest, DuplicateRulesAreAllJudged) {
  // always permits nothing and the limit permits 120 minutes, so the pair has a clear order and
  // the position in the list is the only other thing that varies.
  const auto strict = appRule("com.game", Kind::always);
  const auto loose = appRule("com.game", Kind::limit, 120);
  const auto apps = [](std::vector<PolicyDocument::AppRule> rules) {
    return [rules](PolicyDocument& d) { d.apps = rules; };
  };
  const auto field = PolicyField::app("com.game");
  const auto site = [](Kind kind, std::optional<std::int64_t> limit = {}) {
    return PolicyDocument::SiteRule("example.com", kind, limit);
  };
  // Looking only at the first rule would miss the first case, where both lists start with strict.
  // The second keeps its first rule too, yet losing strict behind it must loosen.
  expectChanges({
      {"a looser duplicate added behind", apps({strict}), apps({strict, loose}), {{field, loosen}}},
      {"a stricter duplicate dropped", apps({loose, strict}), apps({loose}), {{field, loosen}}},
      {"a looser duplicate dropped", apps({strict, loose}), apps({strict}), {{field, tighten}}},
      {"the same duplicates", apps({strict, loose}), apps({strict, loose}), {}},
      {"site rules too",
       [&](PolicyDocument& d) { d.sites = {site(Kind::always)}; },
       [&](PolicyDocument& d) {
         // The strict rule stays in front, so the loosening can only come from the 600 minute rule
         // behind it.
         d.sites = {site(Kind::always), site(Kind::limit, 600)};
       },
       {{PolicyField::siteRule("example.com"), loosen}}},
  });
}

TEST(PolicyChangesTest, KeySleepAndAutoPanic) {
  using Holder = PolicyDocument::Key::Holder;
  // Gives the key to an ally, with or without an account. Only a step from no holder to some
  // holder tightens; once held, a different holder, a different account or a lost account all
  // count as loosening.
  const auto held = [](std::optional<std::string> account) {
    return [account](PolicyDocument& d) {
      d.key.holder = Holder::ally;
      d.key.account = account;
    };
  };
  const auto sleepOn = [](PolicyDocument& d) { d.sleep.on = true; };
  // Switches sleep on before the given edit, so that cases on windows, allowed apps and locks
  // compare two documents that both have sleep on. Without it the switch itself would decide the
  // direction.
  const auto sleep = [sleepOn](Edit edit) {
    return [sleepOn, edit](PolicyDocument& d) {
      sleepOn(d);
      edit(d);
    };
  };
  // Sets the lock only and leaves sleep off, which is why the cases wrap it in sleep(). Two lock
  // ends are compared by date, but adding an end to an open-ended lock and taking an end away both
  // loosen.
  const auto locked = [](std::optional<Date> until) {
    return [until](PolicyDocument& d) {
      d.sleep.locked = true;
      d.sleep.lockedUntil = until;
    };
  };
  // The order is on, threshold, window. A lower threshold or a longer window is stricter: 7 and 2
  // to 5 and 3 tightens, while 7 to 8 or a window of 2 to 1 loosens.
  const auto panic = [](bool on, std::int64_t threshold, std::int64_t window) {
    return [=](PolicyDocument& d) { d.autoPanic = {on, threshold, window}; };
  };
  const auto key = PolicyField::keyHolder();
  const auto s = PolicyField::sleep();
  const auto p = PolicyField::autoPanic();
  // While sleep is off in the current document, a bare window change still tightens. The other
  // window cases lean on the default window: 23:00 to 05:00 must be narrower than it and 22:00 to
  // 07:00 wider, so changing that default can break them.
  expectChanges({
      {"key gains a holder", nothing, held(std::nullopt), {{key, tighten}}},
      {"key holder removed", held("me"), nothing, {{key, loosen}}},
      {"key holder changes",
       held("me"),
       [](PolicyDocument& d) {
         // The account stays "me", so the holder alone causes the loosening.
         d.key.holder = Holder::ember;
         d.key.account = "me";
       },
       {{key, loosen}}},
      {"key account changes", held("me"), held("you"), {{key, loosen}}},
      {"key account removed", held("me"), held(std::nullopt), {{key, loosen}}},
      {"only kind and seal date change",
       held("me"),
       [held](PolicyDocument& d) {
         // Calling held here applies it at once, so holder and account match the current side and
         // only the kind and the seal date differ.
         held("me")(d);
         d.key.kind = "other";
         d.key.sealedAt = Date(5);
       },
       {}},
      {"sleep switched on, whatever its window",
       nothing,
       sleep([](PolicyDocument& d) { d.sleep.window = DailyWindow(0, 1); }),
       {{s, tighten}}},
      {"sleep off changes window: current off tightens",
       nothing,
       [](PolicyDocument& d) { d.sleep.window = DailyWindow(0, 1); },
       {{s, tighten}}},
      {"sleep unchanged", sleepOn, sleepOn, {}},
      {"sleep switched off", sleepOn, nothing, {{s, loosen}}},
      {"sleep narrower window",
       sleepOn,
       sleep([](PolicyDocument& d) { d.sleep.window = DailyWindow(1380, 300); }),
       {{s, loosen}}},
      {"sleep wider window",
       sleepOn,
       sleep([](PolicyDocument& d) { d.sleep.window = DailyWindow(1320, 420); }),
       {{s, tighten}}},
      {"sleep one more allowed app",
       sleepOn,
       sleep([](PolicyDocument& d) { d.sleep.allowApps = {"com.music"}; }),
       {{s, loosen}}},
      {"sleep one allowed app fewer",
       sleep([](PolicyDocument& d) { d.sleep.allowApps = {"com.music"}; }),
       sleepOn,
       {{s, tighten}}},
      {"sleep locked", sleepOn, sleep(locked(std::nullopt)), {{s, tighten}}},
      {"sleep unlocked", sleep(locked(std::nullopt)), sleepOn, {{s, loosen}}},
      {"sleep lock lengthened", sleep(locked(Date(100))), sleep(locked(Date(200))), {{s, tighten}}},
      {"sleep lock shortened", sleep(locked(Date(200))), sleep(locked(Date(100))), {{s, loosen}}},
      {"sleep lock end added",
       sleep(locked(std::nullopt)),
       sleep(locked(Date(100))),
       {{s, loosen}}},
      {"sleep lock end removed",
       sleep(locked(Date(100))),
       sleep(locked(std::nullopt)),
       {{s, loosen}}},
      {"auto-panic switched on", nothing, panic(true, 7, 2), {{p, tighten}}},
      {"auto-panic lower threshold, longer window",
       panic(true, 7, 2),
       panic(true, 5, 3),
       {{p, tighten}}},
      {"auto-panic shorter window", panic(true, 7, 2), panic(true, 7, 1), {{p, loosen}}},
      {"auto-panic higher threshold", panic(true, 7, 2), panic(true, 8, 2), {{p, loosen}}},
      {"auto-panic switched off", panic(true, 7, 2), panic(false, 7, 2), {{p, loosen}}},
  });
}

// Each of these fields differs from its default, yet none may show up in the list. A field that
// starts being judged has to leave this test and gain cases of its own.
TEST(PolicyChangesTest, UnjudgedPartsYieldNoChange) {
  expectChanges({
      {"youtube, SOS, version, op, schema, update date and locks",
       nothing,
       [](PolicyDocument& d) {
         d.youtube.channelMode = PolicyDocument::YouTube::ChannelMode::block;
         d.youtube.channels = {"somename"};
         d.sosUntil = Date(1e9);
         d.version = 9;
         d.op = "x";
         d.schema = "policy/v2";
         d.updatedAt = Date(1e9);
         // A lock end is judged by lockDirection, with the time at hand, and so stays silent here.
         d.locks.uninstallUntil = Date(2e9);
         d.locks.cooldowns["strict"] = {Date(1), Date(2), false};
       },
       {}},
  });
}

TEST(PolicyChangesTest, SectionsComeInTheirFixedOrder) {
  PolicyDocument current;
  // Known apps are judged only with this switch on in both documents, and the copy below carries
  // it over. Without it the entry for "com.k" would vanish from the expected list.
  current.workarounds.newApps = true;
  current.autoPanic.on = true;
  // Copying first leaves only the edits below as differences.
  PolicyDocument proposed = current;
  // The edits run in exactly the reverse of the expected order, so a list built in order of
  // assignment could not pass.
  proposed.autoPanic.on = false;
  proposed.knownApps = {"com.k"};
  proposed.aiShield.on = true;
  proposed.morning.on = true;
  proposed.sleep.on = true;
  proposed.browsers.requireMarvane = true;
  proposed.key.holder = PolicyDocument::Key::Holder::ember;
  proposed.sites = {PolicyDocument::SiteRule("a.com", Kind::always)};
  proposed.video.youtubeShorts = true;
  proposed.workarounds.virtualMachines = true;
  proposed.apps = {appRule("com.a", Kind::always)};
  proposed.lists.allow = {"b.com"};
  proposed.lists.keywords = {"k"};
  proposed.lists.sites = {"c.com"};
  proposed.blocker.safeSearch = true;
  const std::vector<Change> expected = {
      {PolicyField::safeSearch(), tighten},
      {PolicyField::site("c.com"), tighten},
      {PolicyField::keyword("k"), tighten},
      {PolicyField::allow("b.com"), loosen},
      {PolicyField::app("com.a"), tighten},
      {PolicyField::virtualMachines(), tighten},
      {PolicyField::video(Switch::youtubeShorts), tighten},
      {PolicyField::siteRule("a.com"), tighten},
      {PolicyField::keyHolder(), tighten},
      {PolicyField::requireMarvane(), tighten},
      {PolicyField::sleep(), tighten},
      {PolicyField::morning(), tighten},
      {PolicyField::aiShield(), tighten},
      {PolicyField::knownApp("com.k"), loosen},
      {PolicyField::autoPanic(), loosen},
  };
  // A section added to the comparison needs a place in this list, and that place is part of what
  // callers get.
  EXPECT_EQ(Ratchet::changes(current, proposed), expected);
}

TEST(PolicyChangesTest, LockDirection) {
  // The three times are 31 and 30 days apart, and the middle one serves as the end of the current
  // lock in most cases.
  const Date may1(1746057600);
  const Date june1(1748736000);
  const Date july1(1751328000);
  const auto locks = [](std::optional<Date> until) {
    PolicyDocument::Locks section;
    section.uninstallUntil = until;
    return section;
  };
  // Empty means that the lock did not move in either direction, which is a different answer from
  // loosening.
  const std::optional<Direction> none;
  struct Case {
    const char* name;
    std::optional<Date> current;
    std::optional<Date> proposed;
    TrustedNow now;
    std::optional<Direction> expected;
  };
  // Only a trusted time at or past the end makes a lock run out. A provisional one does not, so
  // with the same july1 clock removing the june1 lock gives no direction when trusted and loosen
  // when provisional.
  const TrustedNow beforeJune = TrustedNow::trusted(may1);
  const TrustedNow afterJune = TrustedNow::trusted(july1);
  const TrustedNow provisionalAfterJune = TrustedNow::provisional(july1);
  // A lock that has run out counts as no lock: removing it changes nothing, and setting any end
  // tightens, even may1 when the time is already july1. While in force, a later end tightens and
  // an earlier or missing one loosens.
  const std::vector<Case> cases = {
      {"no lock either side", std::nullopt, std::nullopt, beforeJune, none},
      {"lock set", std::nullopt, june1, beforeJune, tighten},
      {"in force, lengthened", june1, july1, beforeJune, tighten},
      {"in force, shortened", june1, may1, beforeJune, loosen},
      {"in force, removed", june1, std::nullopt, beforeJune, loosen},
      {"in force, same end", june1, june1, beforeJune, none},
      {"run out, removed", june1, std::nullopt, afterJune, none},
      {"run out, same end set again", june1, june1, afterJune, tighten},
      {"run out, earlier end", june1, may1, afterJune, tighten},
      {"past end, provisional: still in force", june1, std::nullopt, provisionalAfterJune, loosen},
      {"ends exactly now: run out", june1, std::nullopt, TrustedNow::trusted(june1), none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ratchet::lockDirection(locks(c.current), locks(c.proposed), c.now), c.expected)
        << c.name;
  }
}

TEST(PolicyChangesTest, RestoreListEntries) {
  PolicyDocument current;
  // This entry is never named in a restore call, so it must not turn up in the target.
  current.lists.allow = {"keep.com"};
  current.lists.sites = {"Alpha ", "beta"};
  current.knownApps = {};

  PolicyDocument target;
  // "x" and " X " normalise to the same value, so one call has to remove both, since current has
  // neither.
  target.lists.allow = {"x", " X ", "y"};
  target.lists.sites = {"beta"};
  target.knownApps = {"com.A", "com.b"};

  Ratchet::restore(PolicyField::allow("x"), current, target);
  EXPECT_EQ(target.lists.allow, (std::vector<std::string>{"y"}));

  Ratchet::restore(PolicyField::site("alpha"), current, target);
  // The entry comes back in its current spelling, trailing space included, and goes to the end of
  // the list, not to its old place.
  EXPECT_EQ(target.lists.sites, (std::vector<std::string>{"beta", "Alpha "}));
  Ratchet::restore(PolicyField::site("alpha"), current, target);
  EXPECT_EQ(target.lists.sites, (std::vector<std::string>{"beta", "Alpha "}))
      << "nothing changes once an entry normalises to the value";

  Ratchet::restore(PolicyField::site("gamma"), current, target);
  EXPECT_EQ(target.lists.sites, (std::vector<std::string>{"beta", "Alpha "}))
      << "nothing to put back";

  Ratchet::restore(PolicyField::knownApp("com.a"), current, target);
  // "com.A" is matched by its lower-case form and removed because current knows no apps, while
  // "com.b" stays because it was not named.
  EXPECT_EQ(target.knownApps, (std::vector<std::string>{"com.b"}));
}

TEST(PolicyChangesTest, RestoreRulesPutsBackEveryCurrentRuleOfTheKey) {
  PolicyDocument current;
  // The rule for "com.other" sits between the two game rules and is missing from the target, which
  // shows that only rules under the named key are brought back.
  current.apps = {appRule("com.game", Kind::always), appRule("com.other", Kind::always),
                  appRule("com.game", Kind::limit, 10)};
  PolicyDocument target;
  target.apps = {appRule("com.game", Kind::limit, 300), appRule("com.new", Kind::always),
                 appRule("com.game", Kind::limit, 600)};

  Ratchet::restore(PolicyField::app("com.game"), current, target);
  // Both target rules for the key are taken out, then both current ones are appended in their own
  // order. "com.new" therefore moves to the front without being touched, and the limits of 300 and
  // 600 are gone.
  EXPECT_EQ(target.apps, (std::vector<PolicyDocument::AppRule>{
                             appRule("com.new", Kind::always), appRule("com.game", Kind::always),
                             appRule("com.game", Kind::limit, 10)}));

  Ratchet::restore(PolicyField::app("com.new"), current, target);
  // Current has no rule for "com.new", so restoring it means removal; the two game rules are left.
  EXPECT_EQ(target.apps.size(), 2u) << "an added rule is taken out";

  current.sites = {PolicyDocument::SiteRule("example.com", Kind::always)};
  target.sites = {};
  Ratchet::restore(PolicyField::siteRule("example.com"), current, target);
  EXPECT_EQ(target.sites, current.sites);
}

TEST(PolicyChangesTest, RestoreSwitchesAndSections) {
  PolicyDocument current;
  current.blocker.adult = true;
  current.video.tiktok = true;
  current.sleep.on = true;
  current.sleep.allowApps = {"com.music"};
  current.morning.on = true;
  current.key.holder = PolicyDocument::Key::Holder::ally;
  current.locks.uninstallUntil = Date(2e9);
  current.locks.owner = "current owner";

  PolicyDocument target;
  target.locks.owner = "proposed owner";
  // Present only in the target, so restoring the uninstall lock must not wipe it by copying the
  // whole locks section.
  target.locks.cooldowns["strict"] = {Date(1), Date(2), false};
  for (const auto& field :
       {PolicyField::adultBlocker(), PolicyField::video(Switch::tiktok), PolicyField::sleep(),
        PolicyField::morning(), PolicyField::keyHolder(), PolicyField::uninstallLock()}) {
    // All fields are restored into one target in turn, so a call that overwrote more than its own
    // field could undo an earlier one or fail a check below.
    Ratchet::restore(field, current, target);
  }
  EXPECT_TRUE(target.blocker.adult);
  EXPECT_TRUE(target.video.tiktok);
  EXPECT_FALSE(target.video.youtubeShorts);
  // Sleep and key are compared as whole sections, so allowApps has to come back along with the
  // switch.
  EXPECT_EQ(target.sleep, current.sleep);
  EXPECT_TRUE(target.morning.on);
  EXPECT_EQ(target.key, current.key);
  EXPECT_EQ(target.locks.uninstallUntil, Date(2e9));
  EXPECT_EQ(target.locks.owner, "proposed owner") << "only the end and the opener come back";
  EXPECT_EQ(target.locks.cooldowns.size(), 1u);
}

}  // namespace
}  // namespace MacPolicy
