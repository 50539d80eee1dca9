/*
 * Builds ready-made widget models from a case, a sky and the caller's clock. model first fixes one
 * moment with date, then facts lays the case's changes over a shared healthy base, and the widget
 * logic turns both into a model. The name lookups read one table whose rows follow the order of
 * the Case enum.
 */
#include "agent/screens/widgets/widget_sample.hpp"

#include "agent/core/widget_logic.hpp"

namespace MarvaneWidgets::MVWidgetSample {

namespace {

using MarvaneCore::SkySlot;
using MarvaneCore::WidgetFacts;

struct SampleRow {
  Case sample;
  std::string_view raw, title;
};
// rawValue and title index this table by the enum's number, so a new case needs its row at the
// same position; fromRawValue searches it instead.
constexpr std::array<SampleRow, 8> kSampleRows{{
    {Case::day, "day", "Day 23"},
    {Case::strict, "strict", "Strict"},
    {Case::sleep, "sleep", "Sleep mode"},
    {Case::spark, "spark", "A new spark"},
    {Case::grew, "grew", "Grew today"},
    {Case::off, "off", "Off"},
    {Case::lost, "lost", "Lost a power"},
    {Case::out, "out", "Not started"},
}};

constexpr double kSampleStreak = 2'006'220;  // 23 days, 5 hours and 17 minutes

int hourOf(SkySlot sky) {
  switch (sky) {
    case SkySlot::morning:
      return 8;
    case SkySlot::day:
      return 14;
    case SkySlot::evening:
      return 19;
    case SkySlot::night:
      break;
  }
  return 23;
}

WidgetFacts baseFacts(platform::Date d) {
  WidgetFacts f;
  f.started = f.protectionOn = f.powerGranted = true;
  f.streakStart = d.adding(-kSampleStreak);
  // Oldest first: 20 days, then 7 days, then a run that ends exactly where the current streak
  // starts, with a day between the earlier ones.
  f.pastStreaks = {{d.adding(-6'912'000), d.adding(-5'184'000)},
                   {d.adding(-5'097'600), d.adding(-4'492'800)},
                   {d.adding(-4'406'400), d.adding(-kSampleStreak)}};
  return f;
}

}  // namespace

std::string_view rawValue(Case sample) { return kSampleRows[static_cast<std::size_t>(sample)].raw; }

std::optional<Case> fromRawValue(std::string_view raw) {
  for (const auto& row : kSampleRows)
    if (row.raw == raw) return row.sample;
  return std::nullopt;
}

std::string_view title(Case sample) { return kSampleRows[static_cast<std::size_t>(sample)].title; }

platform::Date date(SkySlot sky, platform::Date now, const platform::Calendar& calendar) {
  auto today = calendar.components(now);
  if (!today) return now;
  today->hour = hourOf(sky);
  today->minute = 30;
  today->second = 0;
  // With now at 10:12:45 and the evening sky this is 19:30:00 the same day.
  return calendar.dateOrNextExisting(*today).value_or(now);
}

WidgetFacts facts(Case sample, platform::Date d, const platform::Calendar& calendar) {
  // Returns before the base is built, so this case carries no streaks or permissions at all.
  if (sample == Case::out) return WidgetFacts::empty;
  WidgetFacts f = baseFacts(d);
  switch (sample) {
    case Case::strict:
      f.lockUntil = d.adding(777'600);
      break;
    case Case::sleep: {
      // The window runs from one hour before d to six hours after it. At 23:30 the minute is 1410,
      // giving 1350 (22:30) and 330 (05:30); adding 1380 instead of taking 60 away keeps the sum
      // from going negative just after midnight.
      const int minute = calendar.minuteOfDay(d).value_or(0);
      f.sleepOn = true;
      f.sleepFrom = (minute + 1380) % 1440;
      f.sleepTo = (minute + 360) % 1440;
      break;
    }
    case Case::spark:
      // The old start must be saved as a past streak before the next line replaces it with one 20
      // minutes old.
      f.pastStreaks.push_back({*f.streakStart, d.adding(-1200)});
      f.streakStart = d.adding(-1200);
      break;
    case Case::grew:
      f.streakStart = d.adding(-2'599'200);
      break;
    case Case::off:
      f.protectionOn = false;
      f.streakStart.reset();
      break;
    case Case::lost:
      f.powerGranted = false;
      break;
    default:
      break;
  }
  return f;
}

MarvaneCore::WidgetModel model(Case sample, MarvaneCore::WidgetKind kind, SkySlot sky,
                               platform::Date now, const platform::Calendar& calendar) {
  // Facts and logic share this moment, so the streak's length does not depend on the time of now.
  const platform::Date at = date(sky, now, calendar);
  return MarvaneCore::WidgetLogic::model(kind, facts(sample, at, calendar), at, calendar);
}

}  // namespace MarvaneWidgets::MVWidgetSample
