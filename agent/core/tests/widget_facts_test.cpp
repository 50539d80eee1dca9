#include "agent/core/widget_facts.hpp"

#include <gtest/gtest.h>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using platform::Calendar;
using platform::Date;

// 2025-03-14T00:00:00Z.
constexpr double kMidnight = 1741910400;
Date at(int hour, int minute = 0) { return Date(kMidnight + hour * 3600 + minute * 60); }

TEST(WidgetFacts, SleepWindowAcrossAndWithinADay) {
  const Calendar utc = Calendar::utc();
  struct Case {
    int from, to, hour, minute;
    bool inside;
  };
  const Case cases[] = {
      {1380, 360, 23, 0, true},   {1380, 360, 5, 59, true},  {1380, 360, 6, 0, false},
      {1380, 360, 22, 59, false}, {1320, 1380, 22, 0, true}, {1320, 1380, 23, 0, false},
      {600, 600, 10, 0, false},   {600, 600, 3, 0, false},
  };
  for (const auto& c : cases) {
    WidgetFacts facts = WidgetFacts::empty;
    facts.sleepFrom = c.from;
    facts.sleepTo = c.to;
    EXPECT_EQ(facts.inSleepWindow(at(c.hour, c.minute), utc), c.inside)
        << c.from << "-" << c.to << " at " << c.hour << ":" << c.minute;
  }
  // The local clock decides: 23:30Z is 00:30 in Lagos.
  WidgetFacts facts = WidgetFacts::empty;
  facts.sleepFrom = 0;
  facts.sleepTo = 60;
  EXPECT_TRUE(facts.inSleepWindow(at(23, 30), Calendar("Africa/Lagos")));
}

TEST(WidgetFacts, EmptyFacts) {
  const WidgetFacts& e = WidgetFacts::empty;
  EXPECT_FALSE(e.started || e.protectionOn || e.powerGranted || e.sleepOn);
  EXPECT_EQ(e.sleepFrom, 1380);
  EXPECT_EQ(e.sleepTo, 360);
  EXPECT_FALSE(e.streakStart);
  EXPECT_TRUE(e.pastStreaks.empty());
}

TEST(WidgetFacts, DaysOfAPastStreak) {
  EXPECT_EQ((WidgetFacts::Ended{Date(100), Date(50)}.days()), 0);
  EXPECT_EQ((WidgetFacts::Ended{Date(0), Date(86399.999)}.days()), 0);
  EXPECT_EQ((WidgetFacts::Ended{Date(0), Date(86400)}.days()), 1);
  EXPECT_EQ((WidgetFacts::Ended{Date(0), Date(40 * 86400 + 5)}.days()), 40);
}

TEST(NextClockTime, EarliestLaterListedMinute) {
  const Calendar utc = Calendar::utc();
  EXPECT_EQ(nextClockTime(at(10), {}, utc), at(10).adding(86400));
  EXPECT_EQ(nextClockTime(at(10), {600}, utc), at(34));  // same clock time tomorrow
  EXPECT_EQ(nextClockTime(at(10), {360, 720, 1080, 1320}, utc), at(12));
  EXPECT_EQ(nextClockTime(at(23), {360, 720}, utc), at(30));
  EXPECT_EQ(nextClockTime(at(10, 30), {600, 631}, utc), at(10, 31));
}

TEST(NextClockTime, DaylightSavingDays) {
  const Calendar berlin("Europe/Berlin");
  // 2025-03-30: 02:00 jumps to 03:00. From 00:00 local (23:00Z the day before),
  // 02:30 does not exist and gives 03:00 CEST = 01:00Z.
  const Date springMidnight(1743289200);
  EXPECT_EQ(nextClockTime(springMidnight, {150}, berlin), Date(1743296400));
  // A day later the clock shows 02:30 again, an hour apart in UTC terms.
  EXPECT_EQ(nextClockTime(Date(1743296400), {150}, berlin), Date(1743381000));
  // 2025-10-26: 03:00 falls back to 02:00; 02:30 is taken at its first occurrence (CEST).
  const Date autumnMidnight(1761429600);
  EXPECT_EQ(nextClockTime(autumnMidnight, {150}, berlin), Date(1761438600));
  // From the first 02:30, the next is the next day's.
  EXPECT_EQ(nextClockTime(Date(1761438600), {150}, berlin), Date(1761438600 + 86400 + 3600));
}

TEST(SurfaceMarks, LenientKeysStrictTypes) {
  namespace json = platform::json;
  auto decode = [](const std::string& text) {
    return json::decode<SurfaceMarks>(platform::Bytes(text.begin(), text.end()));
  };
  EXPECT_EQ(decode(R"({"started":true})"), (SurfaceMarks{true, false}));
  EXPECT_EQ(decode(R"({})"), (SurfaceMarks{false, false}));
  EXPECT_EQ(decode(R"({"started":null,"powerGranted":true,"x":1})"), (SurfaceMarks{false, true}));
  EXPECT_FALSE(decode(R"({"started":"true"})"));
  EXPECT_FALSE(decode(R"({"powerGranted":1})"));
  EXPECT_FALSE(decode(R"([])"));
  EXPECT_EQ(json::dump(json::toJson(SurfaceMarks{})), R"({"powerGranted":false,"started":false})");
}

}  // namespace
}  // namespace MarvaneCore
