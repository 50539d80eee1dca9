/*
 * Builds haptic events and checks them before they become a pattern. The event factories only fill
 * in fields; Pattern::make is where times and values are checked, and one bad entry rejects the
 * whole pattern.
 */
#include "platform/haptics/haptics.hpp"

#include <cmath>

namespace platform::haptics {

namespace {

// isfinite also rules out NaN and infinity; zero is allowed.
bool validTime(double t) { return std::isfinite(t) && t >= 0; }
bool validValue(float v) { return std::isfinite(v) && v >= 0 && v <= 1; }

bool valid(const Event& e) {
  // The duration is checked for transient events too, although only continuous ones use it.
  if (!validTime(e.relativeTime) || !validTime(e.duration)) return false;
  for (const auto& p : e.parameters)
    if (!validValue(p.value)) return false;
  return true;
}

bool valid(const ParameterCurve& c) {
  if (!validTime(c.relativeTime)) return false;
  for (const auto& p : c.points)
    if (!validTime(p.relativeTime) || !validValue(p.value)) return false;
  return true;
}

}  // namespace

Event Event::transient(float intensity, float sharpness, double relativeTime) {
  return {EventType::transient,
          {{EventParameterID::intensity, intensity}, {EventParameterID::sharpness, sharpness}},
          relativeTime,
          0};
}

Event Event::continuous(float intensity, float sharpness, double relativeTime, double duration) {
  return {EventType::continuous,
          {{EventParameterID::intensity, intensity}, {EventParameterID::sharpness, sharpness}},
          relativeTime,
          duration};
}

std::optional<float> Event::parameter(EventParameterID id) const {
  // If an id occurs twice, the first one counts.
  for (const auto& p : parameters)
    if (p.id == id) return p.value;
  return std::nullopt;
}

// Empty lists pass, as does a curve without points. An intensity of 1.5 is accepted by
// Event::transient and refused here.
std::optional<Pattern> Pattern::make(std::vector<Event> events,
                                     std::vector<ParameterCurve> curves) {
  for (const auto& e : events)
    if (!valid(e)) return std::nullopt;
  for (const auto& c : curves)
    if (!valid(c)) return std::nullopt;
  return Pattern{std::move(events), std::move(curves)};
}

}  // namespace platform::haptics
