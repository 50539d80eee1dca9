/*
 * Derives the run bar's colours and measures from a Facts value and a size, holding no state.
 * dayCount raises the number of days to at least 1, which keeps the divisions by it away from
 * zero. role answers for a single day, while cleanSpan, quietSpan and dayMiddle measure the long
 * strip in the same dayUnit, so runs, quiet stretch and caret line up.
 */
#include "agent/screens/challenge_cards/run_bar_rules.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChallengeCards::RunBarRules {

namespace {

constexpr int kRunBarWeekMarkersBelow = 121;
constexpr int kRunBarRoundedUpTo = 14;

bool inCleanRun(const Facts& facts, int day) {
  return std::any_of(facts.clean.begin(), facts.clean.end(),
                     [day](const MVDayRange& r) { return r.first <= day && day <= r.last; });
}

// The last day the quiet stretch may reach: today, within the challenge.
int quietEnd(const Facts& facts) { return std::min(dayCount(facts), std::max(facts.today, 0)); }

double dayUnit(const Facts& facts, double width) { return width / dayCount(facts); }

}  // namespace

int dayCount(const Facts& facts) { return std::max(facts.days, 1); }

Role role(const Facts& facts, int day) {
  if (facts.slips.contains(day)) return Role::slip;
  if (inCleanRun(facts, day)) return Role::clean;
  // quietFrom itself is not quiet: from 5 with today at 8, days 6, 7 and 8 are. quietSpan agrees,
  // starting at 5 units and running for 3.
  if (facts.quietFrom && *facts.quietFrom < day && day <= quietEnd(facts)) return Role::quiet;
  return Role::track;
}

bool segmented(const Facts& facts) { return dayCount(facts) <= longestSegmented; }

double segmentWidth(const Facts& facts, double width) {
  const int n = dayCount(facts);
  // n segments have n - 1 gaps: 7 days in 100 points give (100 - 12) / 7, about 12.6 each. The
  // floor of 1 below can make the row wider than width.
  const double w = (width - segmentGap * (n - 1)) / n;
  return std::isfinite(w) ? std::max(1.0, w) : 1.0;
}

double cornerRadius(const Facts& facts, double height) {
  return dayCount(facts) <= kRunBarRoundedUpTo ? std::min(height / 2, 4.0) : 2.0;
}

double revealAmount(const Facts& facts, int day, std::optional<double> hook) {
  if (!inCleanRun(facts, day) || !hook) return 1;
  return std::isfinite(*hook) ? std::clamp(*hook, 0.0, 1.0) : 1.0;
}

std::vector<int> markers(const Facts& facts) {
  const int n = dayCount(facts);
  std::vector<int> out;
  if (n < kRunBarWeekMarkersBelow) {
    // A marker stands at the end of a week, and none at the bar's own end: 14 days give only 7.
    for (int m = 7; m < n; m += 7) out.push_back(m);
    return out;
  }
  for (const int m : facts.monthStarts)
    if (m > 0 && m < n) out.push_back(m);
  return out;
}

Span cleanSpan(const Facts& facts, MVDayRange run, double width) {
  const double u = dayUnit(facts, width);
  // Both ends count, hence the + 1: days 3 to 5 at 10 points a day give x = 20 and width 30.
  // Casting first keeps the subtraction out of int.
  const double length = (static_cast<double>(run.last) - run.first + 1) * u;
  return {.x = (static_cast<double>(run.first) - 1) * u, .width = std::max(1.0, length)};
}

std::optional<Span> quietSpan(const Facts& facts, double width) {
  if (!facts.quietFrom) return std::nullopt;
  const int end = quietEnd(facts);
  if (!(*facts.quietFrom < end)) return std::nullopt;
  const double u = dayUnit(facts, width);
  return Span{.x = *facts.quietFrom * u,
              .width = (static_cast<double>(end) - *facts.quietFrom) * u};
}

double dayMiddle(const Facts& facts, int day, double width) {
  return (static_cast<double>(day) - 0.5) * dayUnit(facts, width);
}

std::optional<std::vector<ui::Point>> caret(const Facts& facts, double width) {
  if (facts.today < 1 || facts.today > dayCount(facts)) return std::nullopt;
  const double x = dayMiddle(facts, facts.today, width);
  // Negative y lies above the bar, so the tip stops 3 points short of it.
  return std::vector<ui::Point>{{x - 6, -11}, {x + 6, -11}, {x, -3}};
}

}  // namespace MarvaneChallengeCards::RunBarRules
