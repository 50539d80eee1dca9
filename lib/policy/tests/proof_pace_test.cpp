#include "lib/policy/proof_pace.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock/testing/manual_clock.hpp"

namespace MacPolicy {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Ten moments with the oldest `oldestAge` seconds before now and the other
// nine younger, one second apart, oldest first.
std::vector<double> tenWithOldest(double now, double oldestAge) {
  std::vector<double> moments{now - oldestAge};
  for (int i = 9; i >= 1; --i) moments.push_back(now - i);
  return moments;
}

TEST(ProofPaceTest, PausesOnlyWhileTenMomentsCount) {
  const double now = 5000.0;
  struct Case {
    const char* name;
    std::vector<double> moments;
    bool paused;
  };
  const Case cases[] = {
      {"empty", {}, false},
      {"oldest exactly a window old", tenWithOldest(now, 900.0), false},
      {"oldest just inside the window", tenWithOldest(now, 899.9), true},
      {"nine counting", std::vector<double>(9, now - 10), false},
      {"ten at now itself", std::vector<double>(10, now), true},
      {"ten in the future do not count", std::vector<double>(10, now + 1), false},
      {"eleven with the oldest expired",
       [&] {
         auto m = tenWithOldest(now, 899.0);
         m.insert(m.begin(), now - 2000);
         return m;
       }(),
       true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProofPace::paused(c.moments, now), c.paused) << c.name;
  }
}

TEST(ProofPaceTest, MissedKeepsCountingMomentsAndAtMostTen) {
  const double now = 5000.0;
  // Ten that all count: the nine newest and now remain.
  const auto full = tenWithOldest(now, 899.0);
  std::vector<double> expected(full.begin() + 1, full.end());
  expected.push_back(now);
  EXPECT_THAT(ProofPace::missed(full, now), ElementsAreArray(expected));

  // Moments later than now (a clock reading of an earlier boot) are dropped.
  EXPECT_THAT(ProofPace::missed({now + 5, now + 10}, now), ElementsAre(now));

  // Expired moments are dropped; the order of the rest is kept.
  EXPECT_THAT(ProofPace::missed({now - 900, now - 30, now - 20}, now),
              ElementsAre(now - 30, now - 20, now));
}

TEST(ProofPaceTest, TenWrongProofsPauseUntilTheOldestIsAWindowOld) {
  platform::ManualClock clock;
  std::vector<double> moments;
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(ProofPace::paused(moments, ProofPace::clock(clock))) << i;
    moments = ProofPace::missed(moments, ProofPace::clock(clock));
    clock.advance(1.0);
  }
  EXPECT_TRUE(ProofPace::paused(moments, ProofPace::clock(clock)));

  // The first wrong proof was 10 seconds ago: it counts until 900 seconds.
  clock.advance(889.0);
  EXPECT_TRUE(ProofPace::paused(moments, ProofPace::clock(clock)));
  clock.advance(1.0);
  EXPECT_FALSE(ProofPace::paused(moments, ProofPace::clock(clock)));

  // One more try is tested; a wrong answer refills the record to ten.
  moments = ProofPace::missed(moments, ProofPace::clock(clock));
  EXPECT_EQ(moments.size(), ProofPace::allowed);
  EXPECT_TRUE(ProofPace::paused(moments, ProofPace::clock(clock)));
}

TEST(ProofPaceTest, ClockReadsTheContinuousClock) {
  platform::ManualClock clock(platform::Date(1'700'000'000.0), 42.5);
  EXPECT_EQ(ProofPace::clock(clock), 42.5);
  clock.jumpWall(-86400.0);  // setting the wall clock back frees nothing
  EXPECT_EQ(ProofPace::clock(clock), 42.5);
}

}  // namespace
}  // namespace MacPolicy
