/*
 * Checks when lookups pause after repeated failures and when they resume. Three failures in a row
 * begin a rest, a failure after that rest begins a longer one, and an answer or a network change
 * puts everything back to the start. The object has no clock of its own: the tests pass the time
 * to failed() and mayAsk().
 */
#include "netext/family/safe_dns_rest.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace netext::family {
namespace {

constexpr platform::Date kStart(1'700'000'000.0);

TEST(SafeDNSRest, StartsAsking) {
  const SafeDNSRest rest;
  EXPECT_TRUE(rest.mayAsk(kStart));
  EXPECT_FALSE(rest.isFailing());
  EXPECT_EQ(rest.failuresInARow(), 0);
  EXPECT_EQ(rest.restUntil(), std::nullopt);
}

TEST(SafeDNSRest, ThreeFailuresBeginTheFirstRest) {
  SafeDNSRest rest;
  rest.failed(kStart);
  rest.failed(kStart.adding(1));
  EXPECT_EQ(rest.restUntil(), std::nullopt);
  EXPECT_FALSE(rest.isFailing());
  rest.failed(kStart.adding(2));
  EXPECT_TRUE(rest.isFailing());
  // The rest counts from the third failure, not the first: 2 + 30 = 32.
  EXPECT_EQ(rest.restUntil(), kStart.adding(32));
  EXPECT_FALSE(rest.mayAsk(kStart.adding(31.999)));
  EXPECT_TRUE(rest.mayAsk(kStart.adding(32)));  // the end itself is over
}

TEST(SafeDNSRest, RestsGrowThirtySixtyOneTwentyThenThreeHundredForEver) {
  SafeDNSRest rest;
  platform::Date now = kStart;
  // Two failures beforehand, so the first pass of the loop brings the third and begins the first
  // rest.
  rest.failed(now);
  rest.failed(now);
  std::vector<double> lengths;
  for (int i = 0; i < 6; ++i) {
    rest.failed(now);  // each failure after a rest's end begins the next at once
    ASSERT_TRUE(rest.restUntil());
    lengths.push_back(rest.restUntil()->since(now));
    // Moves to the exact end of the rest; a failure any earlier would be ignored and the length
    // would not grow.
    now = *rest.restUntil();
    EXPECT_TRUE(rest.isFailing());  // also once the rest is over
  }
  EXPECT_EQ(lengths, (std::vector<double>{30, 60, 120, 300, 300, 300}));
}

TEST(SafeDNSRest, FailuresDuringARestAreNotCounted) {
  SafeDNSRest rest;
  for (int i = 0; i < 3; ++i) rest.failed(kStart);
  const SafeDNSRest resting = rest;
  // Requests sent before the rest may still fail during it. Counting them would lengthen the rest,
  // so the whole state must stay equal to the copy.
  rest.failed(kStart.adding(10));
  rest.failed(kStart.adding(29.5));
  EXPECT_EQ(rest, resting);
  EXPECT_EQ(rest.failuresInARow(), 3);
}

TEST(SafeDNSRest, AnAnswerOrANetworkChangeStartsAgainFromTheFirstRest) {
  for (const bool byNetwork : {false, true}) {
    SafeDNSRest rest;
    platform::Date now = kStart;
    for (int i = 0; i < 3; ++i) rest.failed(now);
    now = *rest.restUntil();
    rest.failed(now);  // the second rest, 60 seconds
    if (byNetwork) {
      rest.networkChanged();
    } else {
      rest.answered();
    }
    EXPECT_EQ(rest, SafeDNSRest()) << byNetwork;
    EXPECT_TRUE(rest.mayAsk(now));
    for (int i = 0; i < 3; ++i) rest.failed(now);
    // Again 30 seconds after three failures; without the reset, the next rest would have been 120.
    EXPECT_EQ(rest.restUntil(), now.adding(30)) << byNetwork;
  }
}

}  // namespace
}  // namespace netext::family
