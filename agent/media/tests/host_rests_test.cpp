/*
 * Checks how HostRests counts failures per host and when a host rests. The time is passed in, so
 * moments during and after a rest are tested without sleeping. Host names match whatever their
 * letter case.
 */
#include "agent/media/host_rests.hpp"

#include <gtest/gtest.h>

namespace MarvaneMedia {
namespace {

const platform::Date kNow(1'800'000'000);

TEST(HostRestsTest, TheFifthCountedFailureRestsTheHostForThirtySeconds) {
  HostRests rests;
  for (int i = 0; i < 4; ++i) rests.noteFailure("Media.Example", true, kNow);
  EXPECT_EQ(rests.failureCount("media.example"), 4);
  EXPECT_FALSE(rests.isResting("media.example", kNow));
  rests.noteFailure("media.example", true, kNow);
  // Starting the rest sets the count back from five to zero.
  EXPECT_EQ(rests.failureCount("media.example"), 0);
  EXPECT_TRUE(rests.isResting("MEDIA.EXAMPLE", kNow.adding(29.9)));
  // The end is exclusive: still resting at 29.9 seconds, free at 30.
  EXPECT_FALSE(rests.isResting("media.example", kNow.adding(30)));
  EXPECT_DOUBLE_EQ(*rests.restLeft("media.example", kNow.adding(10)), 20);
}

TEST(HostRestsTest, AnUncountedFailureOrSuccessStartsCountingAgain) {
  HostRests rests;
  for (int i = 0; i < 4; ++i) rests.noteFailure("h", true, kNow);
  rests.noteFailure("h", false, kNow);  // a 404
  EXPECT_EQ(rests.failureCount("h"), 0);
  // Had the 404 merely been skipped, this would be the fifth failure and start a rest.
  rests.noteFailure("h", true, kNow);
  EXPECT_FALSE(rests.isResting("h", kNow));
  rests.noteSuccess("h");
  EXPECT_EQ(rests.failureCount("h"), 0);
}

TEST(HostRestsTest, TheEmptyHostCountsLikeAnyOther) {
  HostRests rests;
  for (int i = 0; i < 5; ++i) rests.noteFailure("", true, kNow);
  EXPECT_TRUE(rests.isResting("", kNow));
  EXPECT_FALSE(rests.isResting("other", kNow));
}

}  // namespace
}  // namespace MarvaneMedia
