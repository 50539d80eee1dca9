#include <gtest/gtest.h>

#include "platform/text/calendar.hpp"

namespace {

using platform::Calendar;
using platform::Date;

TEST(CalendarGap, SkippedWallTimesGiveTheFirstInstantAfterTheSkip) {
  const Calendar berlin("Europe/Berlin");
  // 2025-03-30 02:30 does not exist in Berlin; 03:00 CEST is 01:00Z.
  EXPECT_EQ(berlin.dateOrNextExisting({2025, 3, 30, 2, 30, 0}), Date(1743296400));
  EXPECT_EQ(berlin.date({2025, 3, 30, 2, 30, 0}), Date(1743296400 + 1800));
  // Existing and repeated wall times are as date() gives them.
  EXPECT_EQ(berlin.dateOrNextExisting({2025, 3, 30, 4, 0, 0}), berlin.date({2025, 3, 30, 4, 0, 0}));
  EXPECT_EQ(berlin.dateOrNextExisting({2025, 10, 26, 2, 30, 0}),
            berlin.date({2025, 10, 26, 2, 30, 0}));
  EXPECT_FALSE(berlin.dateOrNextExisting({4'000'000, 1, 1, 0, 0, 0}));
}

}  // namespace
