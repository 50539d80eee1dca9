/*
 * Checks how Ratchet::evaluate judges a proposed policy document against the current one: accept
 * it, make its loosenings wait out a 72-hour cooldown, or reject it. A test builds a current
 * document, edits a copy into the proposal and passes both to judge, with judgeAgain for a
 * follow-up by the same client. Pending waits live in the returned document under locks.cooldowns,
 * so a test with several steps must feed the policy() of one decision back in as the next current
 * document. Time enters only through the TrustedNow argument, which is why waits of days are
 * tested without a clock.
 */
#include "lib/policy/ratchet.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace MacPolicy {
namespace {

using platform::Date;
using Cooldown = PolicyDocument::Cooldown;
using Kind = PolicyDocument::AppRule::Kind;
using Accept = RatchetDecision::Accept;
using Wait = RatchetDecision::Wait;
using Reject = RatchetDecision::Reject;

// In seconds, the unit of Date, so 72 * kHour is 259200.
constexpr double kHour = 3600;
// 2025-05-01T00:00:00Z: the trusted now of every test unless it says otherwise.
constexpr Date kRatchetNow(1746057600);
// Only a trusted now can find a lock or a wait over; provisional ones are built where a test needs
// them.
constexpr TrustedNow kRatchetTrusted = TrustedNow::trusted(kRatchetNow);
// Thirty days before now: it serves as the start of a running lock and as an end that has already
// passed.
constexpr Date kApril1(1743465600);
// Thirty-one days after now, so a lock with this end is in force at kRatchetNow.
constexpr Date kRatchetJune1(1748736000);
// Later than 1 June, which gives it two uses: an extended end for the lock, and a now at which the
// lock has run out.
constexpr Date kRatchetJuly1(1751328000);
// An end this far off is treated as a lock without an end date, which is taken only together with
// a checkable opener.
constexpr Date kYear3000(32503680000);

// Moves now without touching the document: trustedAt(73) is 1746057600 + 262800 = 1746320400, one
// hour after a 72-hour wait begun at kRatchetNow ends.
TrustedNow trustedAt(double hoursAfterNow) {
  return TrustedNow::trusted(kRatchetNow.adding(hoursAfterNow * kHour));
}

// Salt, digest and rounds are all filled in, which evaluate takes as checkable; the forClients()
// form of the same opener is not enough.
LockOpener checkableOpener() {
  LockOpener opener;
  opener.salt = "AAAAAAAAAAAAAAAAAAAAAA==";
  opener.digest = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  opener.rounds = 10;
  return opener;
}

// A document with some protection and no lock.
PolicyDocument protectedDocument() {
  PolicyDocument document;
  // An accepted or waiting proposal raises this by one, hence the 5 expected in later tests.
  document.version = 4;
  // Must differ from the ids that judge and judgeAgain pass, because evaluate answers a repeated
  // id with the current document and ignores the edit.
  document.op = "op-1";
  // Under a lock, loosening adult or strict is refused outright, while removing the blocked site
  // below has to wait. Tests pick their edit according to which of the two they need.
  document.blocker.adult = true;
  document.blocker.strict = true;
  document.lists.sites = {"bad.com"};
  PolicyDocument::AppRule game;
  game.bundleID = "com.game";
  game.kind = Kind::always;
  document.apps = {game};
  return document;
}

// The same document under an uninstall lock until 1 June.
PolicyDocument ratchetLockedDocument() {
  PolicyDocument document = protectedDocument();
  document.locks.uninstallUntil = kRatchetJune1;
  // Differs from kRatchetNow, so a test can tell a start that was kept from one stamped anew.
  document.locks.uninstallStartedAt = kApril1;
  document.locks.owner = "owner@example.com";
  return document;
}

// A proposal as a client builds it: its copy of the current document, edited.
PolicyDocument edited(const PolicyDocument& current,
                      const std::function<void(PolicyDocument&)>& edit) {
  // The copy carries the pending cooldowns too, so an edit sends their keys back unless it erases
  // them. A missing key counts as withdrawing that wait.
  PolicyDocument proposed = current;
  edit(proposed);
  return proposed;
}

// The defaults describe the plain case: trusted time, no unlock scope and a known lock state. It
// passes "op-2", which is new to a document holding "op-1".
RatchetDecision judge(const PolicyDocument& current, const PolicyDocument& proposed,
                      TrustedNow now = kRatchetTrusted,
                      const UnlockScopes& unlocks = UnlockScopes::none, bool lockUnknown = false) {
  return Ratchet::evaluate(current, proposed, now, unlocks, "op-2", lockUnknown);
}

// A later proposal of the client: another operation.
RatchetDecision judgeAgain(const PolicyDocument& current, const PolicyDocument& proposed,
                           TrustedNow now) {
  // A waiting document returned by judge already stores "op-2", so using that id again would
  // return it unchanged instead of judging the proposal.
  return Ratchet::evaluate(current, proposed, now, UnlockScopes::none, "op-3", false);
}

// Clears the whole list, which in these fixtures holds bad.com alone, so the edit loosens a single
// field.
const auto removeBadSite = [](PolicyDocument& d) { d.lists.sites.clear(); };
const auto strictOff = [](PolicyDocument& d) { d.blocker.strict = false; };
const auto adultOff = [](PolicyDocument& d) { d.blocker.adult = false; };

TEST(RatchetTest, WithoutALockLooseningsApplyAtOnce) {
  const PolicyDocument current = protectedDocument();
  const PolicyDocument proposed = edited(current, [](PolicyDocument& d) {
    d.blocker.strict = false;
    d.lists.sites.clear();
    d.apps.clear();
  });
  // Comparing whole documents shows that the three edits pass unchanged and that only version, op
  // and updatedAt are stamped by evaluate.
  PolicyDocument expected = proposed;
  expected.version = 5;
  expected.op = "op-2";
  expected.updatedAt = kRatchetNow;
  EXPECT_EQ(judge(current, proposed), RatchetDecision(Accept{expected}));
}

TEST(RatchetTest, TighteningsApplyAtOnceUnderTheLock) {
  const PolicyDocument current = ratchetLockedDocument();
  // Turning on a protection and adding a blocked site both tighten, so the lock in force has no
  // say and no wait is recorded.
  const PolicyDocument proposed = edited(current, [](PolicyDocument& d) {
    d.blocker.safeDNS = true;
    d.lists.sites.push_back("worse.com");
  });
  const auto decision = judge(current, proposed);
  ASSERT_TRUE(std::holds_alternative<Accept>(decision.outcome));
  EXPECT_TRUE(decision.policy()->blocker.safeDNS);
  EXPECT_EQ(decision.policy()->lists.sites, (std::vector<std::string>{"bad.com", "worse.com"}));
  EXPECT_EQ(decision.policy()->version, 5);
}

TEST(RatchetTest, HeldLooseningIsRefusedWhileLocked) {
  const PolicyDocument current = ratchetLockedDocument();
  // The refusal carries the lock's end, so the caller knows when to try again, and names the field
  // that was held.
  EXPECT_EQ(judge(current, edited(current, adultOff)),
            RatchetDecision(Reject{kRatchetJune1, {PolicyField::adultBlocker()}}));

  // One held loosening drops the whole proposal, its tightenings too.
  const auto mixed = judge(current, edited(current, [](PolicyDocument& d) {
                             d.blocker.adult = false;
                             d.lists.sites.push_back("added.com");
                           }));
  // Equal to the refusal above: added.com is not listed, since the fields name loosenings only,
  // and no document comes back that could contain it.
  EXPECT_EQ(mixed, RatchetDecision(Reject{kRatchetJune1, {PolicyField::adultBlocker()}}));
}

TEST(RatchetTest, OtherLooseningWaitsSeventyTwoHours) {
  const PolicyDocument current = ratchetLockedDocument();
  const auto decision = judge(current, edited(current, removeBadSite));

  // Built from the current document, not the proposal: bad.com stays blocked during the wait, and
  // only the bookkeeping and the new cooldown differ.
  PolicyDocument stored = current;
  stored.version = 5;
  stored.op = "op-2";
  stored.updatedAt = kRatchetNow;
  // Holds the start, the end and whether the start came from a provisional clock. Here the end is
  // 1746057600 + 259200 = 1746316800.
  stored.locks.cooldowns["site:bad.com"] =
      Cooldown{kRatchetNow, kRatchetNow.adding(72 * kHour), false};
  EXPECT_EQ(decision, RatchetDecision(Wait{
                          stored, kRatchetNow.adding(72 * kHour), {PolicyField::site("bad.com")}}));
}

TEST(RatchetTest, AWaitIsCollectedWithinADayOfItsEnd) {
  const PolicyDocument current = ratchetLockedDocument();
  const auto first = judge(current, edited(current, removeBadSite));
  // The wait exists only in this returned document; judging against the old one would start a new
  // wait each time.
  const PolicyDocument waiting = *first.policy();
  // The client proposes its copy again, the cooldown's key sent back.
  const PolicyDocument again = edited(waiting, removeBadSite);
  const auto site = PolicyField::site("bad.com");
  const Date firstEnd = kRatchetNow.adding(72 * kHour);

  struct Case {
    const char* name;
    double hoursAfterFirst;
    bool applies;
    Date until;  // when it waits
  };
  // The span for collecting includes both its ends: 72 and 96 hours apply. At 100 hours the old
  // wait has lapsed and a new one runs from that moment, ending at 100 + 72 = 172 hours. At 50
  // hours the first end stands, so asking again neither shortens nor prolongs the wait.
  const std::vector<Case> cases = {
      {"before the end: waits on the same cooldown", 50, false, firstEnd},
      {"at the end: applies", 72, true, {}},
      {"73 hours: applies", 73, true, {}},
      {"exactly a day after the end: applies", 96, true, {}},
      {"100 hours: waits anew", 100, false, kRatchetNow.adding(172 * kHour)},
  };
  for (const auto& c : cases) {
    const auto decision = judgeAgain(waiting, again, trustedAt(c.hoursAfterFirst));
    if (c.applies) {
      ASSERT_TRUE(std::holds_alternative<Accept>(decision.outcome)) << c.name;
      EXPECT_TRUE(decision.policy()->lists.sites.empty()) << c.name;
      // Collecting a wait uses it up: its cooldown leaves the document together with the site.
      EXPECT_TRUE(decision.policy()->locks.cooldowns.empty()) << c.name;
    } else {
      ASSERT_TRUE(std::holds_alternative<Wait>(decision.outcome)) << c.name;
      EXPECT_EQ(decision.until(), c.until) << c.name;
      EXPECT_EQ(decision.fields(), std::vector<PolicyField>{site}) << c.name;
      EXPECT_EQ(decision.policy()->lists.sites, std::vector<std::string>{"bad.com"}) << c.name;
    }
  }
}

TEST(RatchetTest, AProvisionalClockNeverEndsALockOrAWait) {
  PolicyDocument current = protectedDocument();
  // With this end a trusted now finds the lock over, so whatever still holds below is due to the
  // provisional clock alone.
  current.locks.uninstallUntil = kApril1;  // in the past
  const TrustedNow provisional = TrustedNow::provisional(kRatchetNow);
  EXPECT_TRUE(Ratchet::lockHolds(current, provisional));
  EXPECT_FALSE(Ratchet::lockHolds(current, kRatchetTrusted));

  // The date reported is the recorded end, even though it lies before the provisional now.
  EXPECT_EQ(judge(current, edited(current, strictOff), provisional),
            RatchetDecision(Reject{kApril1, {PolicyField::strict()}}));

  const auto first = judge(current, edited(current, removeBadSite), provisional);
  ASSERT_TRUE(std::holds_alternative<Wait>(first.outcome));
  // The last value marks the wait as begun on a provisional clock. The first trusted now looks at
  // it and starts the wait over.
  const Cooldown provisionalWait{kRatchetNow, kRatchetNow.adding(72 * kHour), true};
  EXPECT_EQ(first.policy()->locks.cooldowns.at("site:bad.com"), provisionalWait);

  // Long past its end, but still provisional: the wait goes on.
  const PolicyDocument waiting = *first.policy();
  // At 200 hours a trusted wait would have ended and lapsed. A provisional now does neither: the
  // end stays at 72 hours instead of moving to 272.
  const auto stillProvisional =
      judgeAgain(waiting, edited(waiting, removeBadSite),
                 TrustedNow::provisional(kRatchetNow.adding(200 * kHour)));
  ASSERT_TRUE(std::holds_alternative<Wait>(stillProvisional.outcome));
  EXPECT_EQ(stillProvisional.until(), kRatchetNow.adding(72 * kHour));

  // The first trusted now restarts it for a full 72 hours. The lock has run
  // out by then; put it back in force to see the cooldown alone.
  PolicyDocument lockedAgain = waiting;
  // Written straight into the current document, because extending the lock through a proposal
  // would drop the very wait being tested.
  lockedAgain.locks.uninstallUntil = kRatchetJuly1;
  // Eighty hours lies within the day in which a trusted wait could be collected, yet this one was
  // provisional. It restarts at 80 and ends at 80 + 72 = 152 hours, with the flag cleared.
  const auto trusted = judgeAgain(lockedAgain, edited(lockedAgain, removeBadSite), trustedAt(80));
  ASSERT_TRUE(std::holds_alternative<Wait>(trusted.outcome));
  EXPECT_EQ(trusted.until(), kRatchetNow.adding(152 * kHour));
  EXPECT_EQ(trusted.policy()->locks.cooldowns.at("site:bad.com"),
            (Cooldown{kRatchetNow.adding(80 * kHour), kRatchetNow.adding(152 * kHour), false}));
}

TEST(RatchetTest, LockOpenLetsEverythingThrough) {
  PolicyDocument current = ratchetLockedDocument();
  current.sleep.on = true;
  current.sleep.locked = true;  // without end
  // Begun an hour ago with 71 hours to go, so none of these waits can be collected yet and what
  // passes below passes because of the scope.
  const Cooldown pending{kRatchetNow.adding(-kHour), kRatchetNow.adding(71 * kHour), false};
  current.locks.cooldowns = {{"sleep", pending}, {"site:bad.com", pending}, {"morning", pending}};
  // The first flag opens the lock itself, the second releases the key holder, and the set names
  // cooldown keys whose fields may be loosened.
  const UnlockScopes open{true, false, {}};

  // Removing the lock: every pending wait goes but a sleep wait under a
  // locked sleep schedule.
  const auto removed = judge(current,
                             edited(current,
                                    [](PolicyDocument& d) {
                                      // A held field, which would make evaluate refuse the whole
                                      // proposal if the lock were not open.
                                      d.blocker.adult = false;
                                      d.locks.uninstallUntil.reset();
                                    }),
                             kRatchetTrusted, open);
  ASSERT_TRUE(std::holds_alternative<Accept>(removed.outcome));
  const auto& locks = removed.policy()->locks;
  EXPECT_FALSE(removed.policy()->blocker.adult);
  // Only the end was reset by the edit; evaluate clears the start and the owner along with it, so
  // no part of the old lock stays behind.
  EXPECT_EQ(locks.uninstallUntil, std::nullopt);
  EXPECT_EQ(locks.uninstallStartedAt, std::nullopt);
  EXPECT_EQ(locks.owner, std::nullopt);
  EXPECT_EQ(locks.cooldowns, (std::map<std::string, Cooldown>{{"sleep", pending}}));

  // Shortening it keeps its start and owner.
  const auto shortened =
      judge(current,
            edited(current,
                   [](PolicyDocument& d) { d.locks.uninstallUntil = kRatchetNow.adding(kHour); }),
            kRatchetTrusted, open);
  ASSERT_TRUE(std::holds_alternative<Accept>(shortened.outcome));
  EXPECT_EQ(shortened.policy()->locks.uninstallUntil, kRatchetNow.adding(kHour));
  EXPECT_EQ(shortened.policy()->locks.uninstallStartedAt, kApril1);
  EXPECT_EQ(shortened.policy()->locks.owner, "owner@example.com");

  // Leaving the lock alone keeps the waits of untouched fields.
  const auto kept = judge(current, edited(current, removeBadSite), kRatchetTrusted, open);
  ASSERT_TRUE(std::holds_alternative<Accept>(kept.outcome));
  EXPECT_TRUE(kept.policy()->lists.sites.empty());
  // The wait for bad.com goes because its loosening has just been applied; the other two were not
  // touched by the proposal.
  EXPECT_EQ(kept.policy()->locks.cooldowns,
            (std::map<std::string, Cooldown>{{"sleep", pending}, {"morning", pending}}));
}

TEST(RatchetTest, NarrowScopes) {
  PolicyDocument current = ratchetLockedDocument();
  current.key.holder = PolicyDocument::Key::Holder::ally;
  // The same host as the entry in lists.sites, so two different fields share the key
  // "site:bad.com".
  current.sites = {PolicyDocument::SiteRule("bad.com", Kind::always)};
  const PolicyDocument proposed = edited(current, [](PolicyDocument& d) {
    d.key.holder.reset();
    d.lists.sites.clear();
    d.sites.clear();
    d.workarounds = {};
    // Adding to the allow list lets more through, so it counts as a loosening, unlike adding to
    // the blocked sites.
    d.lists.allow = {"fun.com"};
  });
  const auto fieldsOf = [](const RatchetDecision& decision) { return decision.fields(); };

  // keyRelease: only the key holder goes at once.
  const auto keyRelease = judge(current, proposed, kRatchetTrusted, UnlockScopes{false, true, {}});
  // The key holder is missing from the fields still to wait, since the scope covers it.
  EXPECT_EQ(fieldsOf(keyRelease),
            (std::vector<PolicyField>{PolicyField::site("bad.com"), PolicyField::allow("fun.com"),
                                      PolicyField::siteRule("bad.com")}));
  // A decision can apply part of a proposal: the document returned for the waiting fields already
  // has the key released.
  EXPECT_FALSE(keyRelease.policy()->key.isHeld());

  // A loosen scope for a host: that site's entry and its site rule.
  const auto host =
      judge(current, proposed, kRatchetTrusted, UnlockScopes{false, false, {"site:bad.com"}});
  // One key in the scope frees both fields of the host, while the key holder, let through a moment
  // ago, is now among those that wait.
  EXPECT_EQ(fieldsOf(host),
            (std::vector<PolicyField>{PolicyField::allow("fun.com"), PolicyField::keyHolder()}));
  EXPECT_TRUE(host.policy()->lists.sites.empty());
  EXPECT_TRUE(host.policy()->sites.empty());

  // "*": every field, yet not the uninstall lock itself.
  const UnlockScopes every{false, false, {"*"}};
  // Turning adult off is added because the lock refuses it rather than delaying it, which shows
  // that "*" reaches held fields as well as waiting ones.
  const auto all = judge(current, edited(proposed, adultOff), kRatchetTrusted, every);
  ASSERT_TRUE(std::holds_alternative<Accept>(all.outcome));
  EXPECT_FALSE(all.policy()->blocker.adult);
  // Removing the lock is still refused until 1 June; the first flag of UnlockScopes is needed for
  // that, and "*" does not stand in for it.
  EXPECT_EQ(
      judge(current, edited(current, [](PolicyDocument& d) { d.locks.uninstallUntil.reset(); }),
            kRatchetTrusted, every),
      RatchetDecision(Reject{kRatchetJune1, {PolicyField::uninstallLock()}}));
}

TEST(RatchetTest, ShorteningTheLockIsRefusedLengtheningApplies) {
  PolicyDocument current = ratchetLockedDocument();
  // A wait on a field that no proposal here touches, to show what lengthening the lock does to
  // unrelated waits.
  current.locks.cooldowns["morning"] = Cooldown{kRatchetNow, kRatchetNow.adding(72 * kHour), false};

  const auto shorter = judge(current, edited(current, [](PolicyDocument& d) {
                               d.locks.uninstallUntil = kRatchetNow.adding(kHour);
                               d.blocker.strict = false;
                             }));
  // Both held fields are named, the lock first, with the lock's current end and not the shorter
  // one proposed.
  EXPECT_EQ(shorter, RatchetDecision(Reject{
                         kRatchetJune1, {PolicyField::uninstallLock(), PolicyField::strict()}}));

  const auto longer = judge(current, edited(current, [](PolicyDocument& d) {
                              d.locks.uninstallUntil = kRatchetJuly1;
                              // The start and owner sent by a client are ignored while a lock is
                              // in force; only the later end is taken.
                              d.locks.uninstallStartedAt = kRatchetNow;
                              d.locks.owner = "someone else";
                            }));
  ASSERT_TRUE(std::holds_alternative<Accept>(longer.outcome));
  const auto& locks = longer.policy()->locks;
  EXPECT_EQ(locks.uninstallUntil, kRatchetJuly1);
  EXPECT_EQ(locks.uninstallStartedAt, kApril1);
  EXPECT_EQ(locks.owner, "owner@example.com");
  EXPECT_TRUE(locks.cooldowns.empty()) << "setting or extending the lock drops every wait";
}

TEST(RatchetTest, SettingALock) {
  const PolicyDocument current = protectedDocument();
  const auto set = judge(current, edited(current, [](PolicyDocument& d) {
                           d.locks.uninstallUntil = kRatchetJune1;
                           d.locks.owner = "me";
                           d.locks.opener = checkableOpener();  // dropped: the lock has an end
                         }));
  ASSERT_TRUE(std::holds_alternative<Accept>(set.outcome));
  EXPECT_EQ(set.policy()->locks.uninstallUntil, kRatchetJune1);
  // With no lock before, the start is stamped with now and the owner is taken from the proposal.
  // Both stay fixed when the lock is later extended.
  EXPECT_EQ(set.policy()->locks.uninstallStartedAt, kRatchetNow);
  EXPECT_EQ(set.policy()->locks.owner, "me");
  EXPECT_EQ(set.policy()->locks.opener, std::nullopt);
}

TEST(RatchetTest, ALockWithoutEndDateNeedsACheckableOpener) {
  const PolicyDocument current = protectedDocument();
  const auto withOpener = judge(current, edited(current, [](PolicyDocument& d) {
                                  d.locks.uninstallUntil = kYear3000;
                                  d.locks.opener = checkableOpener();
                                }));
  ASSERT_TRUE(std::holds_alternative<Accept>(withOpener.outcome));
  EXPECT_EQ(withOpener.policy()->locks.uninstallUntil, kYear3000);
  EXPECT_EQ(withOpener.policy()->locks.opener, checkableOpener());

  // Two openers that do not qualify: none at all, and the form handed to clients, which a client
  // would send back if it simply returned its copy.
  for (const auto& opener :
       {std::optional<LockOpener>(), std::optional(checkableOpener().forClients())}) {
    const auto without = judge(current, edited(current, [&](PolicyDocument& d) {
                                 d.locks.uninstallUntil = kYear3000;
                                 d.locks.opener = opener;
                               }));
    ASSERT_TRUE(std::holds_alternative<Accept>(without.outcome));
    // The proposal is accepted but its lock is left out, so a caller cannot read Accept as proof
    // that the lock was set.
    EXPECT_EQ(without.policy()->locks, current.locks);
  }

  // While a lock is in force it keeps its own end and opener.
  const PolicyDocument locked = ratchetLockedDocument();
  const auto whileLocked = judge(locked, edited(locked, [](PolicyDocument& d) {
                                   d.locks.uninstallUntil = kYear3000;
                                   d.locks.opener = checkableOpener();
                                 }));
  ASSERT_TRUE(std::holds_alternative<Accept>(whileLocked.outcome));
  // An end in the year 3000 does not extend a running lock the way 1 July does, even with a
  // checkable opener: the end, the start and the absent opener all stay.
  EXPECT_EQ(whileLocked.policy()->locks, locked.locks);
}

TEST(RatchetTest, RepeatedOperationGivesTheCurrentDocument) {
  const PolicyDocument current = ratchetLockedDocument();
  // The id equals the document's own op, so the request counts as already carried out. The current
  // document returns with version 4, and the edit, which the lock would refuse under a new id, is
  // not judged.
  EXPECT_EQ(Ratchet::evaluate(current, edited(current, adultOff), kRatchetTrusted,
                              UnlockScopes::none, "op-1", false),
            RatchetDecision(Accept{current}));
}

TEST(RatchetTest, LockedSleepScheduleWithoutUninstallLock) {
  // The sleep schedule has a lock of its own, and its end decides the outcome: none means a wait,
  // one still ahead a refusal, one that has passed no delay.
  PolicyDocument current = protectedDocument();
  current.sleep.on = true;
  current.sleep.locked = true;
  const auto sleepOff = [](PolicyDocument& d) { d.sleep.on = false; };

  const auto noEnd = judge(current, edited(current, sleepOff));
  EXPECT_EQ(noEnd.until(), kRatchetNow.adding(72 * kHour));
  EXPECT_EQ(noEnd.fields(), std::vector<PolicyField>{PolicyField::sleep()});
  // The schedule stays on for as long as the loosening waits.
  EXPECT_TRUE(noEnd.policy()->sleep.on);

  current.sleep.lockedUntil = kRatchetJune1;
  // With an end still ahead the field is held until that date, so the answer turns from a wait
  // into a refusal.
  EXPECT_EQ(judge(current, edited(current, sleepOff)),
            RatchetDecision(Reject{kRatchetJune1, {PolicyField::sleep()}}));

  // An end before the trusted now leaves the schedule unlocked, and turning it off applies at
  // once.
  current.sleep.lockedUntil = kApril1;
  const auto runOut = judge(current, edited(current, sleepOff));
  ASSERT_TRUE(std::holds_alternative<Accept>(runOut.outcome));
  EXPECT_FALSE(runOut.policy()->sleep.on);
}

TEST(RatchetTest, RunningSOSCanOnlyBeLengthened) {
  PolicyDocument current = protectedDocument();
  current.sosUntil = kRatchetNow.adding(kHour);
  const auto cleared =
      judge(current, edited(current, [](PolicyDocument& d) { d.sosUntil.reset(); }));
  // Clearing a running SOS is not refused: the proposal is accepted and the old end quietly put
  // back, so the rest of an edit is not lost with it.
  ASSERT_TRUE(std::holds_alternative<Accept>(cleared.outcome));
  EXPECT_EQ(cleared.policy()->sosUntil, kRatchetNow.adding(kHour));

  const auto longer =
      judge(current,
            edited(current, [](PolicyDocument& d) { d.sosUntil = kRatchetNow.adding(2 * kHour); }));
  EXPECT_EQ(longer.policy()->sosUntil, kRatchetNow.adding(2 * kHour));

  // An hour in the past, so there is nothing left to protect and the reset goes through.
  current.sosUntil = kRatchetNow.adding(-kHour);  // over
  const auto over = judge(current, edited(current, [](PolicyDocument& d) { d.sosUntil.reset(); }));
  EXPECT_EQ(over.policy()->sosUntil, std::nullopt);
}

TEST(RatchetTest, ARunOutLock) {
  PolicyDocument current = ratchetLockedDocument();
  current.locks.opener = checkableOpener();
  // Its end is long past at afterEnd, but an expired entry stays in the document until something
  // drops it.
  current.locks.cooldowns["morning"] = Cooldown{kRatchetNow, kRatchetNow.adding(kHour), false};
  const TrustedNow afterEnd = TrustedNow::trusted(kRatchetJuly1);

  const auto dropped =
      judge(current, edited(current, [](PolicyDocument& d) { d.locks.uninstallUntil.reset(); }),
            afterEnd);
  ASSERT_TRUE(std::holds_alternative<Accept>(dropped.outcome));
  const auto& locks = dropped.policy()->locks;
  EXPECT_EQ(locks.uninstallUntil, std::nullopt);
  EXPECT_EQ(locks.uninstallStartedAt, std::nullopt);
  EXPECT_EQ(locks.owner, std::nullopt);
  EXPECT_EQ(locks.opener, std::nullopt);
  // Dropping a lock that has run out leaves the waits alone, unlike removing an open lock or
  // setting a new one.
  EXPECT_EQ(locks.cooldowns.size(), 1u);

  // Repeating the old end counts as setting a lock again.
  const auto again = judge(current, current, afterEnd);
  ASSERT_TRUE(std::holds_alternative<Accept>(again.outcome));
  EXPECT_EQ(again.policy()->locks.uninstallUntil, kRatchetJune1);
  // The waits go just as they do when a lock is set with a new end, although this end already lies
  // in the past.
  EXPECT_TRUE(again.policy()->locks.cooldowns.empty());

  // Its loosenings apply at once.
  const auto free = judge(current, edited(current, adultOff), afterEnd);
  EXPECT_TRUE(std::holds_alternative<Accept>(free.outcome));
}

TEST(RatchetTest, TighteningCancelsAPendingLoosening) {
  PolicyDocument current = ratchetLockedDocument();
  current.blocker.strict = false;
  // The edited copy sends this key back, so its absence from the result comes from the tightening
  // and not from a withdrawal.
  current.locks.cooldowns["strict"] = Cooldown{kRatchetNow, kRatchetNow.adding(72 * kHour), false};
  const auto decision =
      judge(current, edited(current, [](PolicyDocument& d) { d.blocker.strict = true; }));
  ASSERT_TRUE(std::holds_alternative<Accept>(decision.outcome));
  EXPECT_TRUE(decision.policy()->locks.cooldowns.empty());
}

TEST(RatchetTest, WithdrawnWaitsAreDropped) {
  PolicyDocument current = ratchetLockedDocument();
  const Cooldown pending{kRatchetNow, kRatchetNow.adding(72 * kHour), false};
  current.locks.cooldowns = {{"site:bad.com", pending}, {"morning", pending}};

  // The client sends "morning" back and leaves the site's key out.
  const auto decision = judge(current, edited(current, [](PolicyDocument& d) {
                                d.locks.cooldowns.erase("site:bad.com");
                                // Start, end and flag are all different from the stored ones; were
                                // they trusted, a client could end its own wait by sending an
                                // early date. Only the presence of the key matters.
                                d.locks.cooldowns["morning"] = Cooldown{Date(0), Date(0), true};
                              }));
  ASSERT_TRUE(std::holds_alternative<Accept>(decision.outcome));
  EXPECT_EQ(decision.policy()->locks.cooldowns,
            (std::map<std::string, Cooldown>{{"morning", pending}}))
      << "kept as it was; the values sent are never used";
}

TEST(RatchetTest, UnknownLockStateMakesEveryLooseningWait) {
  const PolicyDocument current = protectedDocument();  // no uninstall date recorded
  const auto decision = judge(current,
                              edited(current,
                                     [](PolicyDocument& d) {
                                       d.blocker.adult = false;
                                       d.lists.sites.clear();
                                     }),
                              kRatchetTrusted, UnlockScopes::none, true);
  // The document alone shows no lock, so both edits would apply at once if lockUnknown were false.
  // With it true even adult waits, where a lock known to be in force would refuse it.
  ASSERT_TRUE(std::holds_alternative<Wait>(decision.outcome));
  EXPECT_EQ(decision.fields(),
            (std::vector<PolicyField>{PolicyField::adultBlocker(), PolicyField::site("bad.com")}));
  EXPECT_TRUE(decision.policy()->blocker.adult);
  // One cooldown for each field, as adult and the site have different keys.
  EXPECT_EQ(decision.policy()->locks.cooldowns.size(), 2u);
}

// The blocked-site entry and the site rule of one host wait under one key;
// once that wait is over both loosenings apply together.
TEST(RatchetTest, ASharedKeyWaitsOnceForBothFields) {
  PolicyDocument current = ratchetLockedDocument();
  current.sites = {PolicyDocument::SiteRule("bad.com", Kind::always)};
  const auto removeBoth = [](PolicyDocument& d) {
    d.lists.sites.clear();
    d.sites.clear();
  };
  const auto first = judge(current, edited(current, removeBoth));
  ASSERT_TRUE(std::holds_alternative<Wait>(first.outcome));
  EXPECT_EQ(first.fields(), (std::vector<PolicyField>{PolicyField::site("bad.com"),
                                                      PolicyField::siteRule("bad.com")}));
  // Two fields are reported but one cooldown is stored, so neither can start a later wait of its
  // own.
  EXPECT_EQ(first.policy()->locks.cooldowns.size(), 1u);

  const PolicyDocument waiting = *first.policy();
  const auto later = judgeAgain(waiting, edited(waiting, removeBoth), trustedAt(73));
  ASSERT_TRUE(std::holds_alternative<Accept>(later.outcome));
  EXPECT_TRUE(later.policy()->lists.sites.empty());
  EXPECT_TRUE(later.policy()->sites.empty());
  EXPECT_TRUE(later.policy()->locks.cooldowns.empty());
}

TEST(RatchetTest, VersionIsNeverWrapped) {
  PolicyDocument current = protectedDocument();
  current.version = std::numeric_limits<std::int64_t>::max();
  // One more would overflow, so even a tightening is refused. The distant past and the empty field
  // list show that no lock stands behind the refusal and that there is no date to wait for.
  EXPECT_EQ(judge(current, edited(current, [](PolicyDocument& d) { d.blocker.safeDNS = true; })),
            RatchetDecision(Reject{Date::distantPast(), {}}));

  current.version = std::numeric_limits<std::int64_t>::max() - 1;
  // Proposing the document unchanged under a new id still raises the version, here to the largest
  // value it can hold.
  const auto last = judge(current, current);
  EXPECT_EQ(last.policy()->version, std::numeric_limits<std::int64_t>::max());

  // A negative version is raised by one like the rest, from -1 to 0.
  current.version = -1;
  EXPECT_EQ(judge(current, current).policy()->version, 0);
}

TEST(RatchetTest, LockHoldsRuleAndLoosenings) {
  const PolicyDocument locked = ratchetLockedDocument();
  EXPECT_TRUE(Ratchet::lockHolds(locked, kRatchetTrusted));
  // The end itself is outside the lock: at exactly 1 June a trusted now finds it over.
  EXPECT_FALSE(Ratchet::lockHolds(locked, TrustedNow::trusted(kRatchetJune1)));
  EXPECT_TRUE(Ratchet::lockHolds(locked, TrustedNow::provisional(kRatchetJuly1)));
  // A provisional clock keeps a recorded lock going but does not create one where no end is
  // recorded.
  EXPECT_FALSE(Ratchet::lockHolds(protectedDocument(), TrustedNow::provisional(kRatchetNow)));

  // The three rules behind the decisions above: held leads to a refusal, wait to a cooldown, and
  // now to applying at once.
  EXPECT_EQ(Ratchet::rule(PolicyField::strict(), locked, kRatchetTrusted), LockRule::held);
  EXPECT_EQ(Ratchet::rule(PolicyField::morning(), locked, kRatchetTrusted), LockRule::wait);
  EXPECT_EQ(Ratchet::rule(PolicyField::strict(), locked, TrustedNow::trusted(kRatchetJuly1)),
            LockRule::now);
  EXPECT_EQ(Ratchet::heldUntil(PolicyField::strict(), locked, kRatchetTrusted), kRatchetJune1);
  // Only a held field has a date; one that waits gets its end from its cooldown instead.
  EXPECT_EQ(Ratchet::heldUntil(PolicyField::morning(), locked, kRatchetTrusted), std::nullopt);

  const PolicyDocument loosened = edited(locked, [](PolicyDocument& d) {
    d.blocker.strict = false;
    // A tightening mixed in on purpose; it must not show up in the lists below.
    d.blocker.safeDNS = true;
    d.lists.sites.clear();
    d.locks.uninstallUntil.reset();
  });
  EXPECT_EQ(Ratchet::loosenings(locked, loosened, kRatchetTrusted),
            (std::vector<PolicyField>{PolicyField::strict(), PolicyField::site("bad.com"),
                                      PolicyField::uninstallLock()}));
  // Removing a lock that has run out loosens nothing, so it drops off the list. The other two stay
  // although they would apply at once, because loosenings tells what gets weaker and not what is
  // delayed.
  EXPECT_EQ(Ratchet::loosenings(locked, loosened, TrustedNow::trusted(kRatchetJuly1)),
            (std::vector<PolicyField>{PolicyField::strict(), PolicyField::site("bad.com")}));
}

}  // namespace
}  // namespace MacPolicy
