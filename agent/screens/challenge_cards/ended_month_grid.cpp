/*
 * Turns a lead and a number of days into a count of seven-cell rows, and a cell number back into a
 * day index.
 */
#include "agent/screens/challenge_cards/ended_month_grid.hpp"

#include <algorithm>

namespace MarvaneChallengeCards {

namespace {
constexpr long long kEndedLongestLead = 6;
constexpr std::size_t kEndedWeek = 7;
}  // namespace

std::optional<std::size_t> EndedMonthGrid::day(std::size_t cell) const {
  // The lead is tested first because the subtraction is unsigned and would wrap for a cell before
  // it.
  if (cell < lead || cell - lead >= days) return std::nullopt;
  return cell - lead;
}

EndedMonthGrid endedMonthGrid(long long lead, std::size_t days) {
  EndedMonthGrid g;
  g.lead = static_cast<std::size_t>(std::clamp(lead, 0LL, kEndedLongestLead));
  g.days = days;
  // Rounds up to whole weeks: a lead of 3 and 31 days give (3 + 31 + 6) / 7 = 5 rows.
  g.rows = (g.lead + days + kEndedWeek - 1) / kEndedWeek;
  return g;
}

}  // namespace MarvaneChallengeCards
