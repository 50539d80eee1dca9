/*
 * Holds the slider's arithmetic as pure functions of their arguments, apart from any view.
 * Fractions run from the leading end, while x counts from the left edge; trackX and fill convert
 * one way for drawing, and pickFraction converts back for touches. All three share the same inset
 * and mirroring, so they must change together.
 */
#include "agent/screens/challenge_cards/growth_track_rules.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChallengeCards::GrowthTrackRules {

namespace {

// Absorbs rounding, so a stop at the fill's end isn't passed: 0.3 against a computed
// 0.30000000000000004 stays ahead.
constexpr double kGrowthPassedSlack = 0.000001;

bool mirrored(ui::LayoutDirection direction) {
  return direction == ui::LayoutDirection::rightToLeft;
}

double trackLength(double width) { return width - 2 * inset; }

// Where the track stands without a selection: one before the first stop beyond the fill, so
// −1 when the first already is, and the last when none is.
std::ptrdiff_t standingIndex(const Track& track) {
  const auto count = static_cast<std::ptrdiff_t>(track.stops.size());
  if (track.selected) {
    // A selected value that isn't among the stops falls through to the search by fraction.
    const auto at = std::find(track.stops.begin(), track.stops.end(), *track.selected);
    if (at != track.stops.end()) return at - track.stops.begin();
  }
  for (std::ptrdiff_t i = 0; i < count; ++i)
    if (track.stopFraction(static_cast<int>(i)) > track.fraction) return i - 1;
  return count - 1;
}

}  // namespace

// The length is held to at least 1 so a narrow view can't divide by zero or flip the sign. Touches
// beyond the ends give 0 or 1.
double pickFraction(double x, double width, ui::LayoutDirection direction) {
  const double along = mirrored(direction) ? width - x : x;
  const double f = (along - inset) / std::max(trackLength(width), 1.0);
  if (!std::isfinite(f) || f <= 0) return 0;
  return std::min(f, 1.0);
}

// Not clamped, so a fraction above 1 lands past the end; a non-finite one counts as 0. Half of a
// 300-point width is 150 in both directions.
double trackX(double fraction, double width, ui::LayoutDirection direction) {
  const double f = std::isfinite(fraction) ? fraction : 0;
  const double along = f * trackLength(width);
  return mirrored(direction) ? width - inset - along : inset + along;
}

// Mirrored, x moves left as the fill grows, which keeps its right edge at the leading inset.
Fill fill(double fraction, double width, ui::LayoutDirection direction) {
  const double w = trackLength(width) * fraction;
  const double f = std::isfinite(w) && w > 0 ? w : 0;
  return {.x = mirrored(direction) ? width - inset - f : inset, .width = f};
}

bool passed(double stopFraction, double fraction) {
  return stopFraction < fraction - kGrowthPassedSlack;
}

// A tie counts as vertical, so an exact diagonal doesn't pick.
ui::Axis lockedAxis(ui::Size translation) {
  return std::abs(translation.width) > std::abs(translation.height) ? ui::Axis::horizontal
                                                                    : ui::Axis::vertical;
}

// From −1, before the first stop, either step leads to index 0; at the last stop an increment
// stays there.
std::optional<std::size_t> adjustedIndex(const Track& track, Step step) {
  if (track.stops.empty()) return std::nullopt;
  const auto last = static_cast<std::ptrdiff_t>(track.stops.size()) - 1;
  const std::ptrdiff_t c = standingIndex(track);
  const std::ptrdiff_t next =
      step == Step::increment ? std::min(c + 1, last) : std::max<std::ptrdiff_t>(c - 1, 0);
  return static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(next, 0, last));
}

}  // namespace MarvaneChallengeCards::GrowthTrackRules
