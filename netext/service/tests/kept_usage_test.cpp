/*
 * Checks a store of usage totals in seconds, by user and day, that keeps the larger of the kept
 * and the told value for a key. take() merges a told day and answers with the merged totals,
 * whether they changed, and whether a told total fell well below the kept one; a bad day or a user
 * too many gets no answer. day() reads back what is kept, and encoded() and decode() carry the
 * store through its file form.
 */
#include "netext/service/kept_usage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace netext::service {
namespace {

using Bucket = KeptUsage::Bucket;

TEST(KeptUsageTest, KeepsTheLargerOfEachTotal) {
  KeptUsage kept;
  auto taken = kept.take(1000, {"2026-03-07", {{"editor", 330}, {"site:a.test", 50}}});
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->changed);
  EXPECT_FALSE(taken->dropped);

  // The ledger was reset: 3 s told where 330 are kept. The kept total stands and the drop shows.
  taken = kept.take(1000, {"2026-03-07", {{"editor", 3}}});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kept.seconds, (Bucket{{"editor", 330}, {"site:a.test", 50}}));
  EXPECT_FALSE(taken->changed);
  EXPECT_TRUE(taken->dropped);

  // Growth is kept; a told total a little below the kept one (a save a kill cut short) is no drop.
  taken = kept.take(1000, {"2026-03-07", {{"editor", 400}, {"site:a.test", 49}}});
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->changed);
  EXPECT_FALSE(taken->dropped);
  // The kept total is 400 by now: 341 is 59 s short and passes, 339 is 61 s short and counts as a
  // drop, so the slack is about a minute. Neither call lowers what is kept.
  EXPECT_FALSE(kept.take(1000, {"2026-03-07", {{"editor", 341}, {"site:a.test", 50}}})->dropped);
  EXPECT_TRUE(kept.take(1000, {"2026-03-07", {{"editor", 339}, {"site:a.test", 50}}})->dropped);
  EXPECT_TRUE(
      kept.take(1000, {"2026-03-07", {{"editor", std::nan("")}, {"site:a.test", 50}}})->dropped)
      << "a total that cannot be one reads as none told";
  EXPECT_EQ(kept.day(1000, "2026-03-07"), (Bucket{{"editor", 400}, {"site:a.test", 50}}));
  EXPECT_TRUE(kept.day(1001, "2026-03-07").empty()) << "each user has totals of their own";
}

TEST(KeptUsageTest, PassesOverWhatCannotBeATotal) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  KeptUsage kept;
  // Bad entries are passed over one by one and the rest of the day is taken. Both limits are
  // inclusive: a key of exactly maxKeyLength and a total of exactly maxSeconds stay.
  const auto taken = kept.take(1000, {"2026-03-07",
                                      {{"nan", nan},
                                       {"inf", inf},
                                       {"negative", -1},
                                       {"huge", KeptUsage::maxSeconds + 1},
                                       {"", 5},
                                       {std::string(KeptUsage::maxKeyLength + 1, 'k'), 5},
                                       {std::string(KeptUsage::maxKeyLength, 'k'), 5},
                                       {"whole", KeptUsage::maxSeconds}}});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kept.seconds, (Bucket{{std::string(KeptUsage::maxKeyLength, 'k'), 5},
                                         {"whole", KeptUsage::maxSeconds}}));

  // A day of the wrong form refuses the whole take(), where a bad entry costs just itself.
  for (const char* day : {"", "2026-3-07", "2026-03-07 ", "2026/03/07", "20a6-03-07", "../../etc"})
    EXPECT_FALSE(kept.take(1000, {day, {{"k", 1}}})) << day;
}

TEST(KeptUsageTest, KeysUsersAndDaysAreBounded) {
  KeptUsage kept;
  Bucket many;
  for (std::size_t i = 0; i < KeptUsage::maxKeys + 10; ++i) many.emplace(std::to_string(i), 1);
  const auto taken = kept.take(1000, {"2026-03-07", many});
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kept.seconds.size(), KeptUsage::maxKeys);

  // User 1000 holds a place already, so uids 1 to maxUsers - 1 bring the count to maxUsers and the
  // next newcomer is refused.
  for (uid_t uid = 1; uid < KeptUsage::maxUsers; ++uid)
    ASSERT_TRUE(kept.take(uid, {"2026-03-07", {{"k", 1}}}));
  EXPECT_FALSE(kept.take(5000, {"2026-03-07", {{"k", 1}}})) << "one user too many";
  EXPECT_TRUE(kept.take(1, {"2026-03-08", {{"k", 2}}})) << "a known user goes on";

  // Only the latest days stay; an older day told late is answered but not kept.
  ASSERT_TRUE(kept.take(1, {"2026-03-09", {{"k", 3}}}));
  // User 1 has told the 7th, 8th and 9th: the two latest stay and the 7th goes.
  EXPECT_TRUE(kept.day(1, "2026-03-07").empty());
  EXPECT_EQ(kept.day(1, "2026-03-08"), (Bucket{{"k", 2}}));
  const auto late = kept.take(1, {"2026-03-01", {{"k", 9}}});
  ASSERT_TRUE(late);
  EXPECT_EQ(late->kept.seconds, (Bucket{{"k", 9}}));
  EXPECT_TRUE(kept.day(1, "2026-03-01").empty());
}

TEST(KeptUsageTest, TheFileReadsBackAndDamageReadsAsEmpty) {
  KeptUsage kept;
  // A fractional total and user 0 both have to survive the round trip.
  ASSERT_TRUE(kept.take(1000, {"2026-03-07", {{"editor", 330.5}}}));
  ASSERT_TRUE(kept.take(0, {"2026-03-08", {{"site:a.test", 12}}}));
  EXPECT_EQ(KeptUsage::decode(kept.encoded()), kept);

  // Damage costs the smallest piece that cannot be read: in the mixed case a string, a negative
  // and an oversized total go while d stays, and a bad day goes without its neighbour.
  const struct {
    const char* text;
    Bucket day1000;
  } cases[] = {
      {"", {}},
      {"not json", {}},
      {R"([])", {}},
      {R"({"users":[]})", {}},
      {R"({"users":{"x":{"2026-03-07":{"a":1}}}})", {}},
      {R"({"users":{"-1":{"2026-03-07":{"a":1}}}})", {}},
      {R"({"users":{"99999999999":{"2026-03-07":{"a":1}}}})", {}},
      {R"({"users":{"1000":{"2026-03-07":{"a":"1","b":-2,"c":1e300,"d":7}}}})", {{"d", 7}}},
      {R"({"users":{"1000":{"bad":{"a":1},"2026-03-07":{"a":1}}}})", {{"a", 1}}},
  };
  for (const auto& c : cases) {
    const auto read = KeptUsage::decode(platform::toBytes(c.text));
    EXPECT_EQ(read.day(1000, "2026-03-07"), c.day1000) << c.text;
  }
}

}  // namespace
}  // namespace netext::service
