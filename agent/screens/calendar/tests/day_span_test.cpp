// Day spans: wrapping, length, pieces within a day and the gaps between spans; closed ranges
// that refuse to run backwards.

#include "agent/screens/calendar/day_span.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

namespace MarvaneCalendar {
namespace {

using Ranges = std::vector<MVClosedRange>;

// Ends wrap with a result that is never negative: -30 becomes 1410. The smallest 64-bit value
// leaves a remainder of -1088, and adding 1440 gives 352; adding after the remainder keeps that
// from overflowing.
TEST(DaySpan, EndsWrapIntoTheDay) {
  struct Row {
    std::int64_t from, to;
    int wantFrom, wantTo;
  };
  const Row rows[] = {{-30, 1500, 1410, 60},
                      {1440, -1, 0, 1439},
                      {std::numeric_limits<std::int64_t>::min(), 0, 352, 0},
                      {2880, 1439, 0, 1439}};
  for (const Row& r : rows) {
    const MVDaySpan s(r.from, r.to);
    EXPECT_EQ(s.from, r.wantFrom) << r.from;
    EXPECT_EQ(s.to, r.wantTo) << r.to;
  }
}

// Equal ends mean the whole day, never an empty span. Overnight, 1320 to 360 is 120 + 360 = 480
// minutes, and its morning piece comes first because ranges are ordered by start. An end of 0
// closes the evening piece at 1440.
TEST(DaySpan, LengthAndPiecesOfOrdinaryOvernightAndWholeDaySpans) {
  struct Row {
    int from, to;
    int minutes;
    Ranges ranges;
  };
  const Row rows[] = {
      {500, 500, 1440, {{0, 1440}}},
      {0, 0, 1440, {{0, 1440}}},
      {540, 720, 180, {{540, 720}}},
      {1320, 0, 120, {{1320, 1440}}},  // no zero-length morning piece
      {1320, 360, 480, {{0, 360}, {1320, 1440}}},
      {1439, 1, 2, {{0, 1}, {1439, 1440}}},
  };
  for (const Row& r : rows) {
    const MVDaySpan s(r.from, r.to);
    EXPECT_EQ(s.minutes(), r.minutes) << r.from << "-" << r.to;
    EXPECT_EQ(s.ranges(), r.ranges) << r.from << "-" << r.to;
  }
}

// No spans leave the whole day as one gap, and a whole-day span leaves none. The row with 150 to
// 170 inside 100 to 200 matters most: the shorter span must not pull the covered end back, so the
// next gap starts at 200 and not at 170.
TEST(DaySpan, GapsAreTheUncoveredStretchesInOrder) {
  struct Row {
    std::vector<MVDaySpan> spans;
    Ranges gaps;
  };
  const Row rows[] = {
      {{}, {{0, 1440}}},
      {{{300, 300}}, {}},
      {{{1320, 360}}, {{360, 1320}}},
      {{{540, 720}, {720, 900}}, {{0, 540}, {900, 1440}}},  // touching leaves no gap
      {{{600, 900}, {540, 720}}, {{0, 540}, {900, 1440}}},  // overlapping, out of order
      {{{800, 900}, {100, 200}, {150, 170}}, {{0, 100}, {200, 800}, {900, 1440}}},
      {{{0, 60}, {1380, 0}}, {{60, 1380}}},
  };
  for (const Row& r : rows) EXPECT_EQ(MVDaySpan::gaps(r.spans), r.gaps);
}

// 540 + 1440 wraps to 540, so the third entry duplicates the first and two remain. Swapped ends
// are the complementary part of the day and stay distinct.
TEST(DaySpan, EqualSpansHashAlikeAndOrderOfEndsMatters) {
  std::unordered_set<MVDaySpan, MVDaySpanHash> set{{540, 720}, {720, 540}, {540 + 1440, 720}};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.count(MVDaySpan(540, 720)));
}

// `make` answers a reversed pair with an empty result where the constructor throws. Equal ends are
// valid.
TEST(ClosedRange, AReversedPairIsNoRangeAndTheConstructorRefusesIt) {
  EXPECT_EQ(MVClosedRange::make(3, 6), MVClosedRange(3, 6));
  EXPECT_EQ(MVClosedRange::make(4, 4), MVClosedRange(4, 4));
  EXPECT_FALSE(MVClosedRange::make(6, 3));
  EXPECT_THROW(MVClosedRange(6, 3), MVClosedRange::Reversed);
  const MVClosedRange whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  // The length is the difference of the ends, here 2147483647 + 2147483648, which needs a type
  // wider than a 32-bit int.
  EXPECT_EQ(whole.length(), 4294967295LL);
  EXPECT_TRUE(whole.contains(0));
  EXPECT_FALSE(MVClosedRange(1, 1).contains(2));
}

}  // namespace
}  // namespace MarvaneCalendar
