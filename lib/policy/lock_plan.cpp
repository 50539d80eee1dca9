#include "lib/policy/lock_plan.hpp"

namespace MacPolicy {
namespace {

struct Addition {
  platform::Calendar::Unit unit;
  std::int64_t count;
};

Addition additionOf(LockLength length) {
  using Unit = platform::Calendar::Unit;
  switch (length) {
    case LockLength::week:
      return {Unit::day, 7};
    case LockLength::month:
      return {Unit::month, 1};
    case LockLength::threeMonths:
      return {Unit::month, 3};
    case LockLength::sixMonths:
      return {Unit::month, 6};
    case LockLength::year:
      return {Unit::year, 1};
  }
  return {Unit::day, 0};
}

}  // namespace

platform::Date end(LockLength length, platform::Date from, const platform::Calendar& calendar) {
  const auto [unit, count] = additionOf(length);
  return calendar.adding(unit, count, from).value_or(from);
}

LockPlan LockPlan::newLock(platform::Date now, platform::Calendar calendar) {
  return LockPlan(now, std::move(calendar));
}

LockPlan LockPlan::extending(platform::Date until, platform::Date now,
                             platform::Calendar calendar) {
  return LockPlan(until > now ? until : now, std::move(calendar));
}

platform::Date LockPlan::end(const LockChoice& choice) const {
  if (const auto* custom = std::get_if<platform::Date>(&choice)) return *custom;
  return MacPolicy::end(std::get<LockLength>(choice), floor, calendar);
}

std::optional<DateRange> LockPlan::customRange() const {
  const platform::Date lower = floor.adding(lead);
  const platform::Date upper =
      calendar.adding(platform::Calendar::Unit::year, farthestYears, floor).value_or(floor);
  if (lower > upper) return std::nullopt;
  return DateRange{lower, upper};
}

bool LockPlan::fits(const LockChoice& choice) const {
  const platform::Date until = end(choice);
  if (!(until > floor)) return false;
  if (std::holds_alternative<platform::Date>(choice) && until < floor.adding(lead)) return false;
  return true;
}

std::optional<PolicyDocument> LockPlan::applying(const LockChoice& choice,
                                                 const PolicyDocument& document,
                                                 platform::Date now) const {
  if (!fits(choice)) return std::nullopt;
  const auto& current = document.locks;
  const bool running = current.uninstallStartedAt.has_value() &&
                       current.uninstallUntil.has_value() && *current.uninstallUntil > now;
  PolicyDocument changed = document;
  changed.locks.uninstallUntil = end(choice);
  if (!running) changed.locks.uninstallStartedAt = now;
  return changed;
}

}  // namespace MacPolicy
