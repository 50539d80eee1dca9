/*
 * Turns the trusted clock's offset into one report per excursion, and that into a fault line and a
 * heartbeat event. The caller's wallClockOff is the only memory between checks, so the same flag
 * must be passed each time.
 */
#include "netext/service/clock_jump.hpp"

#include <cmath>

#include "lib/health/tamper_event.hpp"

namespace netext::service {

std::optional<ClockJump::Report> ClockJump::check(std::optional<double> offset,
                                                  bool& wallClockOff) {
  // An unknown offset leaves the flag alone, so an excursion that spans such a gap is not reported
  // twice.
  if (!offset || !std::isfinite(*offset)) return std::nullopt;
  const bool apart = std::fabs(*offset) > tolerance;
  std::optional<Report> report;
  // Offsets of 50, 300.7, 400, 120 and -130 in turn report nothing, 300, nothing, nothing (120 is
  // still within tolerance) and -130.
  if (apart && !wallClockOff) {
    // Clamped so that an absurd wall clock still gives a number, never an overflow.
    const double whole = std::trunc(std::fmax(std::fmin(*offset, 1e15), -1e15));
    report = Report{static_cast<long>(whole)};
  }
  wallClockOff = apart;
  return report;
}

std::string ClockJump::detail(const Report& report) { return std::to_string(report.seconds) + "s"; }

void checkClockJump(const MacPolicy::TrustedClock& clock, bool& wallClockOff,
                    std::string_view occasion, platform::Date now,
                    const platform::Logger& authorityLog, HeartbeatEvents& heartbeat) {
  const auto report = ClockJump::check(clock.wallClockOffset(), wallClockOff);
  if (!report) return;
  authorityLog.fault(
      "tamper: clock_jump (wall clock %{public}ld s from trusted time, seen at %{public}s)",
      {platform::logPublic(report->seconds), platform::logPublic(occasion)});
  heartbeat.record(std::string(platform::rawValue(MacHealth::TamperEvent::clockJump)), now,
                   ClockJump::detail(*report));
}

}  // namespace netext::service
