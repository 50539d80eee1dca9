#include "agent/core/daily_log.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/unicode.hpp"

namespace MarvaneCore {
namespace {

using platform::Calendar;
using platform::Date;

// 2025-03-14T12:00:00Z.
constexpr double kNoon = 1741953600;

Date at(double secondsFromNoon) { return Date(kNoon + secondsFromNoon); }

TEST(DailyLogKey, LocalDayOfTheCalendar) {
  struct Case {
    const char* zone;
    double seconds;
    const char* key;
  };
  const Case cases[] = {
      {"UTC", kNoon, "2025-03-14"},
      {"UTC", 1736035200, "2025-01-05"},  // 2025-01-05T00:00Z
      {"America/Los_Angeles", 1736035200, "2025-01-04"},
      {"Asia/Kolkata", kNoon + 12 * 3600 - 1, "2025-03-15"},  // 05:29:59 next day there
      {"Pacific/Kiritimati", kNoon, "2025-03-15"},
      // The spring change in Berlin: 2025-03-30 02:00 jumps to 03:00.
      {"Europe/Berlin", 1743296400 - 1, "2025-03-30"},         // 01:59:59 CET
      {"Europe/Berlin", 1743379200 - 7200 - 1, "2025-03-30"},  // 23:59:59 CEST
      {"Europe/Berlin", 1743379200 - 7200, "2025-03-31"},
      // The autumn change: 2025-10-26 03:00 falls back to 02:00, a day of 25 hours.
      {"Europe/Berlin", 1761436800 - 7200 + 25 * 3600 - 1, "2025-10-26"},
      {"Europe/Berlin", 1761436800 - 7200 + 25 * 3600, "2025-10-27"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DailyLog::key(Date(c.seconds), Calendar(c.zone)), c.key)
        << c.zone << " " << c.seconds;
  }
}

TEST(DailyLog, StepsLandOnTheirLocalDays) {
  const Calendar berlin("Europe/Berlin");
  DailyLog log;
  // 23:30 and 00:30 local time, an hour apart.
  const Date lateEvening(1741991400);  // 2025-03-14T22:30Z = 23:30 CET
  log.pledge(lateEvening, 1, 1, berlin);
  log.pledge(lateEvening.adding(3600), 1, 2, berlin);
  ASSERT_EQ(log.days.size(), 2u);
  EXPECT_TRUE(log.days.count("2025-03-14"));
  EXPECT_TRUE(log.days.count("2025-03-15"));
  EXPECT_EQ(DailyLog::key(lateEvening, Calendar::utc()), "2025-03-14");
  EXPECT_EQ(DailyLog::key(lateEvening.adding(3600), Calendar::utc()), "2025-03-14");
}

TEST(DailyLog, EntryOfAnEmptyLogStoresNothing) {
  DailyLog log;
  EXPECT_EQ(log.entry(at(0), Calendar::utc()), DailyEntry{});
  EXPECT_TRUE(log.days.empty());
  log.pledge(at(0), std::nullopt, std::nullopt, Calendar::utc());
  EXPECT_EQ(log.days.size(), 1u);
}

TEST(DailyLog, RepeatedStepsKeepWhatTheRulesSay) {
  const Calendar utc = Calendar::utc();
  DailyLog log;
  log.pledge(at(0), 1000, 3, utc);
  log.pledge(at(60), 2000, 4, utc);
  log.checkIn(CheckInAnswer::make(1, true, 2, "a"), at(120), 3000, 5, utc);
  log.checkIn(CheckInAnswer::make(2, false, 3, "b"), at(180), 3000, 5, utc);
  log.read("r1", at(240), 3000, 5, utc);
  log.read("r2", at(300), 3000, 5, utc);
  log.slipped(SlipAnswer::make({SlipTrigger::bored}, SlipWhen::justNow, "x"), at(360), utc);
  log.slipped(SlipAnswer::make({SlipTrigger::alcohol}, SlipWhen::yesterday, "y"), at(420), utc);
  const DailyEntry e = log.entry(at(0), utc);
  EXPECT_EQ(e.pledgedAt, at(0));
  EXPECT_EQ(e.streakStartMs, 1000);
  EXPECT_EQ(e.streakDay, 3);
  EXPECT_EQ(e.checkedInAt, at(120));
  EXPECT_EQ(e.checkIn->note, "b");
  EXPECT_EQ(e.read, "r1");
  EXPECT_EQ(e.readAt, at(240));
  EXPECT_EQ(e.slipAt, at(360));
  EXPECT_EQ(e.slip->triggers, std::set<SlipTrigger>{SlipTrigger::alcohol});
  EXPECT_TRUE(e.golden());
}

TEST(DailyLog, AStampWithoutStartIsReplacedByTheNextStepThatBringsOne) {
  const Calendar utc = Calendar::utc();
  DailyLog pledgedTwice;
  pledgedTwice.pledge(at(0), std::nullopt, 7, utc);
  pledgedTwice.pledge(at(1), 500, 8, utc);
  EXPECT_FALSE(pledgedTwice.entry(at(0), utc).streakStartMs);
  EXPECT_EQ(pledgedTwice.entry(at(0), utc).streakDay, 7);

  DailyLog log;
  log.pledge(at(0), std::nullopt, 7, utc);
  log.checkIn(CheckInAnswer::make(0, true, 0, ""), at(1), 500, 8, utc);
  EXPECT_EQ(log.entry(at(0), utc).streakStartMs, 500);
  EXPECT_EQ(log.entry(at(0), utc).streakDay, 8);
  log.read("x", at(2), 900, 1, utc);
  EXPECT_EQ(log.entry(at(0), utc).streakStartMs, 500);

  DailyLog slipOnly;
  slipOnly.slipped(SlipAnswer::make({}, SlipWhen::justNow, ""), at(0), utc);
  EXPECT_FALSE(slipOnly.entry(at(0), utc).streakStartMs);
  EXPECT_FALSE(slipOnly.entry(at(0), utc).streakDay);
}

TEST(DailyLog, AnswersAreClampedAndCutByCharacters) {
  EXPECT_EQ(CheckInAnswer::make(0, true, -3, "").urges, 0);
  EXPECT_EQ(CheckInAnswer::make(0, true, 9, "").urges, 5);
  EXPECT_EQ(CheckInAnswer::make(0, true, 4, "").urges, 4);
  EXPECT_EQ(CheckInAnswer::make(0, true, 0, std::string(600, 'a')).note, std::string(500, 'a'));
  std::string emoji;
  for (int i = 0; i < 500; ++i) emoji += "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  EXPECT_EQ(CheckInAnswer::make(0, true, 0, emoji).note, emoji);
  EXPECT_EQ(SlipAnswer::make({}, SlipWhen::justNow, emoji + "x").note, emoji);
  std::string accents;
  for (int i = 0; i < 501; ++i) accents += "e\u0301";
  EXPECT_EQ(platform::text::characterCount(CheckInAnswer::make(0, true, 0, accents).note), 500u);
}

TEST(DailyLog, GoldenDaysCountOnlyTheirOwnStreak) {
  const Calendar utc = Calendar::utc();
  DailyLog log;
  auto golden = [&](double day, std::optional<std::int64_t> start, std::optional<std::int64_t> n) {
    log.pledge(at(day * 86400), start, n, utc);
    log.checkIn(CheckInAnswer::make(0, true, 1, ""), at(day * 86400), start, n, utc);
    log.read("r", at(day * 86400), start, n, utc);
  };
  golden(0, 100, 1);
  golden(1, 100, 2);
  golden(2, 100, 2);
  golden(3, 200, 3);
  golden(4, 100, std::nullopt);
  log.pledge(at(5 * 86400), 100, 9, utc);
  log.checkIn(CheckInAnswer::make(0, true, 4, ""), at(5 * 86400), 100, 9, utc);
  EXPECT_EQ(log.goldenDays(100), (std::set<std::int64_t>{1, 2}));
  EXPECT_TRUE(log.goldenDays(std::nullopt).empty());
  EXPECT_EQ(log.urgesBeaten(), 9);
}

TEST(DailyLog, UrgesBeatenStaysWithinRange) {
  DailyLog log;
  EXPECT_EQ(log.urgesBeaten(), 0);
  log.days["a"].checkIn = CheckInAnswer::make(0, true, 0, "");
  log.days["a"].checkIn->urges = std::numeric_limits<std::int64_t>::max();
  log.days["b"].checkIn = CheckInAnswer::make(0, true, 5, "");
  log.days["c"].pledgedAt = Date(0);
  EXPECT_EQ(log.urgesBeaten(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace MarvaneCore
