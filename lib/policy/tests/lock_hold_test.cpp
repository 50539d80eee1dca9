#include "lib/policy/lock_hold.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace MacPolicy {
namespace {

using platform::Date;

// 2025-05-01T00:00:00Z.
constexpr Date kNow(1746057600);
constexpr TrustedNow kTrusted = TrustedNow::trusted(kNow);
constexpr TrustedNow kProvisional = TrustedNow::provisional(kNow);
constexpr Date kJune1(1748736000);
constexpr Date kJuly1(1751328000);

enum class SleepLock { none, noEnd, future, past };

PolicyDocument withSleepLock(SleepLock lock) {
  PolicyDocument document;
  document.sleep.on = true;
  document.sleep.locked = lock != SleepLock::none;
  if (lock == SleepLock::future) document.sleep.lockedUntil = kNow.adding(3600);
  if (lock == SleepLock::past) document.sleep.lockedUntil = kNow.adding(-3600);
  return document;
}

TEST(LockHoldTest, HeldSetIsTheSevenFields) {
  const std::vector<PolicyField> held = {PolicyField::adultBlocker(),  PolicyField::strict(),
                                         PolicyField::sleep(),         PolicyField::aiShield(),
                                         PolicyField::uninstallLock(), PolicyField::lockIn(),
                                         PolicyField::requireMarvane()};
  for (const auto& field : held) EXPECT_TRUE(LockHold::isHeld(field)) << field;
  const std::vector<PolicyField> free = {
      PolicyField::safeDNS(),         PolicyField::safeSearch(),
      PolicyField::youTubeStrict(),   PolicyField::site("a.com"),
      PolicyField::keyword("x"),      PolicyField::allow("a.com"),
      PolicyField::app("com.a"),      PolicyField::privateWindows(),
      PolicyField::morning(),         PolicyField::autoPanic(),
      PolicyField::keyHolder(),       PolicyField::knownApp("com.a"),
      PolicyField::siteRule("a.com"), PolicyField::video(PolicyDocument::Video::Switch::tiktok)};
  for (const auto& field : free) EXPECT_FALSE(LockHold::isHeld(field)) << field;
}

TEST(LockHoldTest, Rules) {
  struct Case {
    const char* name;
    PolicyField field;
    bool locked;
    SleepLock sleepLock;
    TrustedNow now;
    LockRule expected;
  };
  const std::vector<Case> cases = {
      {"site under the lock waits", PolicyField::site("a.com"), true, SleepLock::none, kTrusted,
       LockRule::wait},
      {"strict under the lock is held", PolicyField::strict(), true, SleepLock::none, kTrusted,
       LockRule::held},
      {"morning under the lock waits", PolicyField::morning(), true, SleepLock::none, kTrusted,
       LockRule::wait},
      {"sleep under the lock is held whatever its own lock", PolicyField::sleep(), true,
       SleepLock::past, kTrusted, LockRule::held},
      {"strict without lock applies", PolicyField::strict(), false, SleepLock::none, kTrusted,
       LockRule::now},
      {"sleep not locked applies", PolicyField::sleep(), false, SleepLock::none, kTrusted,
       LockRule::now},
      {"sleep locked without end waits", PolicyField::sleep(), false, SleepLock::noEnd, kTrusted,
       LockRule::wait},
      {"sleep locked until later is held", PolicyField::sleep(), false, SleepLock::future, kTrusted,
       LockRule::held},
      {"sleep lock run out by trusted time applies", PolicyField::sleep(), false, SleepLock::past,
       kTrusted, LockRule::now},
      {"sleep lock run out but provisional is held", PolicyField::sleep(), false, SleepLock::past,
       kProvisional, LockRule::held},
      {"a locked sleep schedule holds only sleep", PolicyField::morning(), false, SleepLock::noEnd,
       kTrusted, LockRule::now},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LockHold::rule(c.field, c.locked, withSleepLock(c.sleepLock), c.now), c.expected)
        << c.name;
  }
}

TEST(LockHoldTest, HeldUntil) {
  PolicyDocument document;
  document.locks.uninstallUntil = kJune1;
  EXPECT_EQ(LockHold::heldUntil(PolicyField::strict(), true, document, kTrusted), kJune1);
  EXPECT_EQ(LockHold::heldUntil(PolicyField::strict(), false, document, kTrusted), std::nullopt);
  EXPECT_EQ(LockHold::heldUntil(PolicyField::morning(), true, document, kTrusted), std::nullopt)
      << "a field outside the held set has no hold date";

  document.sleep.locked = true;
  document.sleep.lockedUntil = kJuly1;
  EXPECT_EQ(LockHold::heldUntil(PolicyField::sleep(), true, document, kTrusted), kJuly1)
      << "the later of the two holds";
  EXPECT_EQ(LockHold::heldUntil(PolicyField::sleep(), false, document, kTrusted), kJuly1);

  document.locks.uninstallUntil = Date(1760000000);  // after July 1
  EXPECT_EQ(LockHold::heldUntil(PolicyField::sleep(), true, document, kTrusted), Date(1760000000));

  PolicyDocument unknown;  // locked because the lock state is unreadable, no end recorded
  EXPECT_EQ(LockHold::heldUntil(PolicyField::strict(), true, unknown, kTrusted), std::nullopt);
}

TEST(LockHoldTest, WaitsAfterOpeningKeepOnlyALockedSleepWait) {
  const PolicyDocument::Cooldown wait{kNow, kNow.adding(259200), false};
  const std::map<std::string, PolicyDocument::Cooldown> cooldowns = {
      {"sleep", wait}, {"site:example.com", wait}, {"sleepy", wait}};

  const auto kept = LockHold::waitsAfterOpening(cooldowns, withSleepLock(SleepLock::noEnd));
  EXPECT_EQ(kept, (std::map<std::string, PolicyDocument::Cooldown>{{"sleep", wait}}));
  EXPECT_TRUE(LockHold::waitsAfterOpening(cooldowns, withSleepLock(SleepLock::none)).empty());
}

}  // namespace
}  // namespace MacPolicy
