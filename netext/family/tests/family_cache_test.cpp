/*
 * Pins down how long the answer cache keeps a name, which name it gives up when full, and how
 * waiters for one name share a check. Times are passed in as offsets from one fixed instant, so
 * the tests need neither a clock nor a delay. The waiter tests follow the cycle of a check: the
 * first add starts it, later adds join it, and finish hands everybody out and ends it.
 */
#include "netext/family/family_cache.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "netext/family/family_waiters.hpp"

namespace netext::family {
namespace {

using platform::Date;

const Date now(1'700'000'000);

std::string host(int n) { return "host" + std::to_string(n) + ".example"; }

TEST(FamilyCache, TTLIsClampedToFiveMinutesUpToSixHours) {
  // The lifetime is the TTL held between 300 and 21600 seconds: 0, 60 and even -5 rise to 300,
  // 3600 stays, and 86400 falls to 21600.
  const struct {
    double ttl;
    double lasts;
  } cases[] = {{0, 300}, {60, 300}, {300, 300}, {3600, 3600}, {86400, 21600}, {-5, 300}};
  for (const auto& c : cases) {
    FamilyCache cache;
    cache.store(FamilyAnswer::adult, "site.example", c.ttl, now);
    // The end is exclusive: the answer is there 0.1 s before it and gone exactly at it.
    EXPECT_EQ(cache.answer("site.example", now.adding(c.lasts - 0.1)), FamilyAnswer::adult)
        << c.ttl;
    EXPECT_EQ(cache.answer("site.example", now.adding(c.lasts)), std::nullopt) << c.ttl;
  }
}

TEST(FamilyCache, ExpiredEntriesStayUntilReplaced) {
  FamilyCache cache;
  EXPECT_EQ(cache.answer("site.example", now), std::nullopt);
  cache.store(FamilyAnswer::clean, "site.example", 300, now);
  EXPECT_EQ(cache.answer("site.example", now.adding(299.9)), FamilyAnswer::clean);
  EXPECT_EQ(cache.answer("site.example", now.adding(300)), std::nullopt);
  // The expired entry no longer answers but still takes up a place in the count.
  EXPECT_EQ(cache.count(), 1u);
  // Stored at 400 s for 600 s, the new answer lasts until 1000 s, so 999 s is just inside. It
  // takes over the expired entry's place, and the count stays at 1.
  cache.store(FamilyAnswer::adult, "site.example", 600, now.adding(400));
  EXPECT_EQ(cache.answer("site.example", now.adding(999)), FamilyAnswer::adult);
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.answer("other.example", now), std::nullopt);
}

TEST(FamilyCache, TheNameStoredFirstGoesFirst) {
  FamilyCache cache;
  // The loop runs up to and including maxEntries, which stores one name too many and pushes out
  // host 0.
  for (int n = 0; n <= static_cast<int>(FamilyCache::maxEntries); ++n) {
    cache.store(FamilyAnswer::clean, host(n), 3600, now);
  }
  EXPECT_EQ(cache.count(), FamilyCache::maxEntries);
  EXPECT_EQ(cache.answer(host(0), now), std::nullopt);
  EXPECT_EQ(cache.answer(host(1), now), FamilyAnswer::clean);
  EXPECT_EQ(cache.answer(host(static_cast<int>(FamilyCache::maxEntries)), now),
            FamilyAnswer::clean);
}

TEST(FamilyCache, ReplacingKeepsTheFirstPlaceInLine) {
  FamilyCache cache;
  cache.store(FamilyAnswer::clean, "a.example", 3600, now);
  // Starting at 1 leaves room for a.example, so the cache is exactly full after the loop and
  // nothing has been pushed out yet.
  for (int n = 1; n < static_cast<int>(FamilyCache::maxEntries); ++n) {
    cache.store(FamilyAnswer::clean, host(n), 3600, now);
  }
  cache.store(FamilyAnswer::adult, "a.example", 3600, now);
  EXPECT_EQ(cache.answer("a.example", now), FamilyAnswer::adult);
  // One more name pushes out a.example although it was rewritten last: the order follows the first
  // store, not the latest.
  cache.store(FamilyAnswer::clean, "new.example", 3600, now);
  EXPECT_EQ(cache.answer("a.example", now), std::nullopt);
  EXPECT_EQ(cache.answer(host(1), now), FamilyAnswer::clean);
  EXPECT_EQ(cache.answer("new.example", now), FamilyAnswer::clean);
  EXPECT_EQ(cache.count(), FamilyCache::maxEntries);
}

TEST(FamilyWaiters, OneCheckServesEveryWaiterOnce) {
  FamilyWaiters<int> waiters;
  EXPECT_TRUE(waiters.add(1, "site.example"));
  EXPECT_FALSE(waiters.add(2, "site.example"));
  EXPECT_TRUE(waiters.add(3, "other.example"));
  EXPECT_TRUE(waiters.isWaiting("site.example"));
  EXPECT_EQ(waiters.finish("site.example"), (std::vector<int>{1, 2}));
  // The first finish removed the list, so a second one finds nothing and no waiter is called
  // twice.
  EXPECT_TRUE(waiters.finish("site.example").empty());
  EXPECT_FALSE(waiters.isWaiting("site.example"));
  // After the check ended, the next waiter starts a new one.
  EXPECT_TRUE(waiters.add(4, "site.example"));
  // Finishing site.example left the waiters of the other name alone.
  EXPECT_EQ(waiters.finish("other.example"), (std::vector<int>{3}));
}

TEST(FamilyWaiters, HoldsCompletionsAndMoveOnlyWaiters) {
  FamilyWaiters<std::function<void(std::optional<FamilyAnswer>)>> callbacks;
  std::vector<std::optional<FamilyAnswer>> heard;
  callbacks.add([&](std::optional<FamilyAnswer> answer) { heard.push_back(answer); }, "a.example");
  callbacks.add([&](std::optional<FamilyAnswer> answer) { heard.push_back(answer); }, "a.example");
  for (auto& done : callbacks.finish("a.example")) done(FamilyAnswer::adult);
  EXPECT_EQ(heard,
            (std::vector<std::optional<FamilyAnswer>>{FamilyAnswer::adult, FamilyAnswer::adult}));

  // A unique_ptr cannot be copied, so this part compiles only while add and finish move their
  // waiters.
  FamilyWaiters<std::unique_ptr<int>> owned;
  owned.add(std::make_unique<int>(7), "b.example");
  const auto taken = owned.finish("b.example");
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(*taken[0], 7);
}

}  // namespace
}  // namespace netext::family
