#include "agent/core/widget_logic.hpp"

#include <algorithm>
#include <cmath>

#include "agent/core/streak_math.hpp"

namespace MarvaneCore::WidgetLogic {
namespace {

using platform::Date;

struct Counting {
  std::int64_t days = 0;
  EmberStage stage = EmberStage::spark;
  std::optional<EmberStage> next;
  double progress = 1.0;
};

Counting count(Date start, Date now) {
  Counting c;
  c.days = StreakMath::days(StreakMath::millis(start), StreakMath::millis(now));
  c.stage = emberStageForDay(c.days);
  c.next = MarvaneCore::next(c.stage);
  c.progress = progress(c.stage, c.days);
  return c;
}

std::optional<WidgetTakeover> takeoverOf(const WidgetFacts& facts) {
  if (!facts.started) return WidgetTakeover::out;
  if (!facts.protectionOn) return WidgetTakeover::off;
  if (!facts.streakStart) return WidgetTakeover::out;
  if (!facts.powerGranted) return WidgetTakeover::lost;
  return std::nullopt;
}

std::vector<EmberStage> garden(std::vector<WidgetFacts::Ended> past) {
  std::stable_sort(past.begin(), past.end(),
                   [](const auto& a, const auto& b) { return a.end > b.end; });
  std::vector<EmberStage> out;
  for (const auto& streak : past) {
    if (out.size() == 3) break;
    const std::int64_t days = streak.days();
    if (days >= 1) out.push_back(emberStageForDay(days));
  }
  return out;
}

bool startsRightAfterAnEnd(const WidgetFacts& facts, Date start) {
  return std::any_of(facts.pastStreaks.begin(), facts.pastStreaks.end(), [&](const auto& past) {
    return std::fabs(past.end.since(start)) <= newSparkGap;
  });
}

}  // namespace

SkySlot sky(Date at, const platform::Calendar& calendar) {
  const int hour = calendar.minuteOfDay(at).value_or(0) / 60;
  if (hour >= 6 && hour <= 11) return SkySlot::morning;
  if (hour >= 12 && hour <= 17) return SkySlot::day;
  if (hour >= 18 && hour <= 21) return SkySlot::evening;
  return SkySlot::night;
}

WidgetModel model(WidgetKind kind, const WidgetFacts& facts, Date now,
                  const platform::Calendar& calendar) {
  WidgetModel m;
  m.kind = kind;
  m.takeover = takeoverOf(facts);
  m.sky = sky(now, calendar);
  m.garden = garden(facts.pastStreaks);
  const bool counting = facts.started && facts.protectionOn && facts.streakStart;
  const bool powerLost = counting && !facts.powerGranted;
  bool lockedNow = false;
  bool asleep = false;
  bool grewToday = false;
  if (counting) {
    const Date start = *facts.streakStart;
    const Counting c = count(start, now);
    lockedNow = !powerLost && facts.lockUntil.value_or(Date::distantPast()) > now;
    asleep = !powerLost && !lockedNow && facts.sleepOn && facts.inSleepWindow(now, calendar);
    grewToday = c.days >= 1 && c.days == fromDay(c.stage);
    const bool newSpark = c.days == 0 && !powerLost && !lockedNow && !asleep &&
                          now.since(start) < newSparkWindow && startsRightAfterAnEnd(facts, start);
    if (asleep) {
      m.line = WidgetLine::Sleep{facts.sleepTo};
    } else if (grewToday) {
      m.line = WidgetLine::Grew{c.stage};
    } else if (newSpark) {
      m.line = WidgetLine::NewSpark{};
    } else if (c.next) {
      m.line = WidgetLine::Next{*c.next, fromDay(*c.next) - c.days};
    } else {
      m.line = WidgetLine::WholeYear{};
    }
    m.day = c.days;
    m.stage = c.stage;
    m.next = c.next;
    m.progress = c.progress;
    m.streakStart = start;
    m.strict = lockedNow;
  }
  const EmberStage shown = m.stage.value_or(EmberStage::spark);
  if (m.takeover == WidgetTakeover::out) {
    m.ember = WidgetEmber{EmberFace::wave, EmberStage::spark};
  } else if (m.takeover == WidgetTakeover::off) {
    m.ember = WidgetEmber{EmberFace::happy, EmberStage::spark};
  } else if (m.takeover == WidgetTakeover::lost || lockedNow) {
    m.ember = WidgetEmber{EmberFace::happy, shown};
  } else {
    const EmberFace face = asleep      ? EmberFace::sleepy
                           : grewToday ? EmberFace::cheer
                                       : EmberFace::happy;
    m.ember = WidgetEmber{face, shown};
  }
  return m;
}

Date nextRefresh(const WidgetFacts& facts, Date after, const platform::Calendar& calendar) {
  std::vector<Date> candidates;
  if (facts.protectionOn && facts.streakStart && *facts.streakStart <= after) {
    const std::int64_t startMs = StreakMath::millis(*facts.streakStart);
    const std::int64_t k = StreakMath::days(startMs, StreakMath::millis(after));
    const double tickMs =
        static_cast<double>(startMs) + static_cast<double>(k + 1) * StreakMath::dayMs;
    candidates.push_back(Date(tickMs / 1000.0));
    const Date hourAfterStart = facts.streakStart->adding(3600);
    if (hourAfterStart > after) candidates.push_back(hourAfterStart);
  }
  candidates.push_back(nextClockTime(after, {360, 720, 1080, 1320}, calendar));
  if (facts.sleepOn) {
    candidates.push_back(nextClockTime(after, {facts.sleepFrom, facts.sleepTo}, calendar));
  }
  if (facts.lockUntil && *facts.lockUntil > after) candidates.push_back(*facts.lockUntil);
  return *std::min_element(candidates.begin(), candidates.end());
}

std::vector<Date> timeline(const WidgetFacts& facts, Date from, std::size_t count,
                           const platform::Calendar& calendar, double horizon) {
  std::vector<Date> moments{from};
  const Date end = from.adding(horizon);
  while (moments.size() < count) {
    const Date next = nextRefresh(facts, moments.back(), calendar);
    if (next <= moments.back() || next > end) break;
    moments.push_back(next);
  }
  return moments;
}

}  // namespace MarvaneCore::WidgetLogic
