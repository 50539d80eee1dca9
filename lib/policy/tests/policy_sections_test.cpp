#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "lib/policy/policy_document.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;
namespace json = platform::json;

template <class T>
std::optional<T> decodeText(const std::string& text) {
  return json::decode<T>(platform::toBytes(text));
}

template <class T>
std::string encodeText(const T& value) {
  return platform::toString(json::encode(value));
}

std::vector<std::int64_t> range(std::int64_t from, std::int64_t to) {
  std::vector<std::int64_t> out;
  for (auto m = from; m < to; ++m) out.push_back(m);
  return out;
}

TEST(DailyWindowTest, ValuesAreBroughtIntoTheDay) {
  const struct {
    std::int64_t in;
    std::int64_t out;
  } cases[] = {{0, 0},
               {1439, 1439},
               {1440, 0},
               {1500, 60},
               {-60, 1380},
               {-1440, 0},
               {INT64_MIN, ((INT64_MIN % 1440) + 1440) % 1440},
               {INT64_MAX, INT64_MAX % 1440}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(DailyWindow(c.in, 0).from(), c.out);
    EXPECT_EQ(DailyWindow(0, c.in).to(), c.out);
  }
  const auto decoded = decodeText<DailyWindow>(R"({"from":1500,"to":-60})");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, DailyWindow(60, 1380));
  EXPECT_EQ(DailyWindow(1440, 0).minutes().size(), 1440u);
  EXPECT_EQ(encodeText(DailyWindow(1380, 360)), R"({"from":1380,"to":360})");
}

TEST(DailyWindowTest, RequiresBothEnds) {
  for (const char* text : {R"({"from":1})", R"({"to":1})", R"({"from":null,"to":1})",
                           R"({"from":1.5,"to":1})", "[1,2]"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeText<DailyWindow>(text));
  }
}

TEST(DailyWindowTest, MinutesAndCovers) {
  const DailyWindow night(1380, 360);
  EXPECT_EQ(night.minutes().size(), 420u);
  EXPECT_TRUE(night.minutes().contains(1380));
  EXPECT_TRUE(night.minutes().contains(359));
  EXPECT_FALSE(night.minutes().contains(360));
  EXPECT_FALSE(night.minutes().contains(1379));
  EXPECT_EQ(DailyWindow(540, 600).minutes().sorted(), range(540, 600));

  const DailyWindow whole(600, 600);
  EXPECT_EQ(whole.minutes().size(), 1440u);
  EXPECT_TRUE(whole.covers(night));
  EXPECT_TRUE(night.covers(night));
  EXPECT_FALSE(night.covers(DailyWindow(600, 660)));
  EXPECT_FALSE(night.covers(whole));
  EXPECT_TRUE(night.covers(DailyWindow(0, 60)));
}

TEST(DailyWindowTest, EqualWindowsHashEqually) {
  std::unordered_set<DailyWindow> set{DailyWindow(1500, 0), DailyWindow(60, 1440)};
  EXPECT_EQ(set.size(), 1u);
  EXPECT_NE(std::hash<DailyWindow>{}(DailyWindow(1, 2)),
            std::hash<DailyWindow>{}(DailyWindow(2, 1)));
}

TEST(AppRuleTest, ClosedMinutesByKind) {
  const std::vector<DailyWindow> windows{DailyWindow(540, 600), DailyWindow(570, 660)};
  const auto rule = [&](Kind kind) {
    return PolicyDocument::AppRule("com.a", std::nullopt, kind, std::nullopt, windows);
  };
  EXPECT_EQ(rule(Kind::blockedAt).closedMinutes()->sorted(), range(540, 660));
  const auto allowed = rule(Kind::allowedAt).closedMinutes();
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->size(), 1320u);
  EXPECT_TRUE(allowed->contains(539));
  EXPECT_FALSE(allowed->contains(540));
  EXPECT_TRUE(allowed->contains(660));
  EXPECT_EQ(rule(Kind::always).closedMinutes()->size(), 1440u);
  EXPECT_FALSE(rule(Kind::limit).closedMinutes());

  // Without windows: allowedAt is closed all day, blockedAt never.
  EXPECT_EQ(PolicyDocument::AppRule("a", std::nullopt, Kind::allowedAt).closedMinutes()->size(),
            1440u);
  EXPECT_TRUE(PolicyDocument::AppRule("a", std::nullopt, Kind::blockedAt).closedMinutes()->empty());
  // A window past midnight contributes both parts.
  const PolicyDocument::AppRule night("a", std::nullopt, Kind::blockedAt, std::nullopt,
                                      {DailyWindow(1380, 60)});
  EXPECT_EQ(night.closedMinutes()->size(), 120u);
  EXPECT_TRUE(night.closedMinutes()->contains(0));
}

TEST(AppRuleTest, CodingAndKey) {
  const auto rule = decodeText<PolicyDocument::AppRule>(R"({"bundleID":"com.a","kind":"Blocked"})");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->kind, Kind::always);
  EXPECT_TRUE(rule->windows.empty());
  EXPECT_FALSE(rule->teamID);
  EXPECT_EQ(rule->key(), "app:com.a");
  EXPECT_EQ(encodeText(*rule), R"({"bundleID":"com.a","kind":"always","windows":[]})");

  const PolicyDocument::AppRule full("com.b", "T1", Kind::limit, 0);
  EXPECT_EQ(encodeText(full),
            R"({"bundleID":"com.b","kind":"limit","limitMinutes":0,"teamID":"T1","windows":[]})");
  EXPECT_EQ(decodeText<PolicyDocument::AppRule>(encodeText(full)), full);

  EXPECT_EQ(platform::fromRawValue<Kind>("allowedAt"), Kind::allowedAt);
  EXPECT_FALSE(platform::fromRawValue<Kind>("AllowedAt"));
  EXPECT_EQ(platform::allCases<Kind>().size(), 4u);
}

TEST(SleepTest, SectionWithOnOnlyKeepsDefaults) {
  const auto sleep = decodeText<PolicyDocument::Sleep>(R"({"on":true})");
  ASSERT_TRUE(sleep);
  EXPECT_TRUE(sleep->on);
  EXPECT_EQ(sleep->window, DailyWindow(1380, 360));
  EXPECT_TRUE(sleep->allowApps.empty());
  EXPECT_FALSE(sleep->locked);
  EXPECT_FALSE(sleep->lockedUntil);
}

TEST(SleepTest, LockHoldsUntilItsEndInTrustedTime) {
  const Date end(1700000000);  // any fixed end
  PolicyDocument::Sleep sleep;
  sleep.locked = true;
  sleep.lockedUntil = end;

  const auto trustedBefore = TrustedNow::trusted(end.adding(-60));
  EXPECT_EQ(sleep.heldUntil(trustedBefore), end);
  EXPECT_TRUE(sleep.isLocked(trustedBefore));

  const auto trustedAtEnd = TrustedNow::trusted(end);
  EXPECT_FALSE(sleep.heldUntil(trustedAtEnd));
  EXPECT_FALSE(sleep.isLocked(trustedAtEnd));

  // A provisional clock never ends the lock.
  const auto provisionalAfter = TrustedNow::provisional(end.adding(3600));
  EXPECT_EQ(sleep.heldUntil(provisionalAfter), end);
  EXPECT_TRUE(sleep.isLocked(provisionalAfter));

  sleep.lockedUntil.reset();  // locked without end
  EXPECT_TRUE(sleep.isLocked(TrustedNow::trusted(Date::distantFuture())));
  EXPECT_FALSE(sleep.heldUntil(trustedBefore));

  sleep.locked = false;
  sleep.lockedUntil = end;
  EXPECT_FALSE(sleep.isLocked(trustedBefore));
  EXPECT_FALSE(sleep.heldUntil(provisionalAfter));
}

TEST(LocksTest, UninstallLockAndItsShownEnd) {
  using Locks = PolicyDocument::Locks;
  const Date at(1700000000);
  Locks locks;
  EXPECT_FALSE(locks.isLocked(at));
  locks.uninstallUntil = at;
  EXPECT_FALSE(locks.isLocked(at));  // the end itself no longer holds
  EXPECT_TRUE(locks.isLocked(at.adding(-1)));

  EXPECT_EQ(Locks::noDate.secondsSince1970(), 32503680000.0);
  EXPECT_TRUE(Locks::isNoDate(Date(29348006400.0)));
  EXPECT_FALSE(Locks::isNoDate(Date(29348006399.0)));

  locks.uninstallUntil = Locks::noDate;
  EXPECT_TRUE(locks.isLocked(Date(32503679999.0)));
  EXPECT_FALSE(locks.opensWithProof());
  EXPECT_FALSE(locks.shownUntil());
  locks.opener = LockOpener{};
  EXPECT_TRUE(locks.opensWithProof());
  EXPECT_FALSE(locks.shownUntil());

  const Date lastDayOf2899(29347920000.0);  // 2899-12-31T00:00:00Z
  locks.uninstallUntil = lastDayOf2899;
  EXPECT_FALSE(locks.opensWithProof());
  EXPECT_EQ(locks.shownUntil(), lastDayOf2899);
  locks.uninstallUntil.reset();
  EXPECT_FALSE(locks.shownUntil());
}

TEST(LocksTest, UnreadableOpenerLeavesTheRestIntact) {
  for (const char* opener : {"3", "\"card\"", "[]", "true"}) {
    SCOPED_TRACE(opener);
    const auto locks = decodeText<PolicyDocument::Locks>(
        std::string(
            R"({"uninstallUntil":1000,"owner":"me","cooldowns":{"app:x":{"startedAt":1,"endsAt":2}},"opener":)") +
        opener + "}");
    ASSERT_TRUE(locks);
    EXPECT_FALSE(locks->opener);
    EXPECT_EQ(locks->uninstallUntil, Date(1));
    EXPECT_EQ(locks->owner, "me");
    EXPECT_EQ(locks->cooldowns.size(), 1u);
  }
  const auto withOpener = decodeText<PolicyDocument::Locks>(R"({"opener":{"form":"card"}})");
  ASSERT_TRUE(withOpener && withOpener->opener);
  EXPECT_EQ(withOpener->opener->form, LockOpener::Form::card);
}

TEST(LocksTest, CooldownCoding) {
  const PolicyDocument::Cooldown settled{Date(1), Date(2), false};
  EXPECT_EQ(encodeText(settled), R"({"endsAt":2000,"startedAt":1000})");
  const PolicyDocument::Cooldown provisional{Date(1), Date(2), true};
  EXPECT_EQ(encodeText(provisional), R"({"endsAt":2000,"provisional":true,"startedAt":1000})");
  EXPECT_EQ(decodeText<PolicyDocument::Cooldown>(R"({"startedAt":1000,"endsAt":2000})"), settled);
  EXPECT_EQ(decodeText<PolicyDocument::Cooldown>(encodeText(provisional)), provisional);
  EXPECT_FALSE(decodeText<PolicyDocument::Cooldown>(R"({"startedAt":1000})"));
  EXPECT_FALSE(decodeText<PolicyDocument::Cooldown>(R"({"endsAt":1000})"));

  PolicyDocument::Locks locks;
  EXPECT_EQ(encodeText(locks), R"({"cooldowns":{}})");
  locks.cooldowns["site:a.com"] = provisional;
  locks.owner = "o";
  EXPECT_EQ(decodeText<PolicyDocument::Locks>(encodeText(locks)), locks);
}

TEST(KeyTest, HolderWordsAndDefaults) {
  using Holder = PolicyDocument::Key::Holder;
  const struct {
    const char* json;
    std::optional<Holder> holder;
  } cases[] = {{R"({"holder":"partner"})", Holder::ember}, {R"({"holder":"ember"})", Holder::ember},
               {R"({"holder":"ally"})", Holder::ally},     {R"({"holder":"Ally"})", Holder::ember},
               {R"({"holder":null})", std::nullopt},       {"{}", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto key = decodeText<PolicyDocument::Key>(c.json);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->holder, c.holder);
    EXPECT_EQ(key->isHeld(), c.holder.has_value());
    EXPECT_EQ(key->kind, "mac_admin");
  }
  EXPECT_FALSE(decodeText<PolicyDocument::Key>(R"({"holder":true})"));
  EXPECT_FALSE(platform::fromRawValue<Holder>("partner"));

  const PolicyDocument::Key key{Holder::ally, "mac_admin", Date(2), std::string("acct")};
  EXPECT_EQ(encodeText(key),
            R"({"account":"acct","holder":"ally","kind":"mac_admin","sealedAt":2000})");
}

TEST(SectionsTest, AutoPanicNumbersAreNotBounded) {
  const auto onOnly = decodeText<PolicyDocument::AutoPanic>(R"({"on":true})");
  ASSERT_TRUE(onOnly);
  EXPECT_EQ(onOnly->threshold, 7);
  EXPECT_EQ(onOnly->windowMinutes, 2);
  const auto negative = decodeText<PolicyDocument::AutoPanic>(R"({"threshold":-1})");
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->threshold, -1);
}

TEST(SectionsTest, ListsKeepEntriesUnchanged) {
  const auto lists = decodeText<PolicyDocument::Lists>(R"({"sites":[" B.com","a.com","a.com"]})");
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->sites, (std::vector<std::string>{" B.com", "a.com", "a.com"}));
  EXPECT_TRUE(lists->keywords.empty());
}

}  // namespace
}  // namespace MacPolicy
