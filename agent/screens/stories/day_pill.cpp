/*
 * Builds the pill from a single frame: heal blends its colours, day picks the label, and the time
 * since each pop began sets the size and opacity of the pill and its checkmark. Placing it on the
 * stage is a separate last step, applied to the finished view.
 */
#include "agent/screens/stories/day_pill.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/stories/internal/story_math.hpp"

namespace MarvaneStories {

namespace {

namespace MVPalette = MarvaneDesign::MVPalette;
using internal::clamp01;
using internal::ease;

// drawSparkles has its own 420 for when twinkling may begin; keep the two equal.
constexpr double kPopFor = 420;

ui::View dayText(const std::string& text) {
  return ui::Text(text)
      .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBlack, 15, ui::TextStyle::body))
      .monospacedDigit()
      .lineLimit(1);
}

ui::View pillIcon(const MVBrainFrame& f, const ui::Color& ink) {
  // Negative means the celebration hasn't begun. Both icons fill an 18 × 18 frame, so the swap
  // doesn't change the pill's width.
  if (f.done >= 0) {
    const MVPopKeys::Pop pop = MVPopKeys::at(f.done);
    return ui::Symbol("checkmark")
        .font(MarvaneDesign::mvSystemFont(15, ui::FontWeight::heavy))
        .foregroundStyle(MVPalette::leaf700)
        .scaleEffect(pop.scale, pop.scale)
        .opacity(pop.alpha)
        .frame(18, 18)
        .accessibilityIdentifier("pill-check");
  }
  return ui::Symbol("calendar")
      .font(MarvaneDesign::mvSystemFont(15, ui::FontWeight::bold))
      .foregroundStyle(ink)
      .frame(18, 18)
      .accessibilityIdentifier("pill-calendar");
}

}  // namespace

MVPopKeys::Pop MVPopKeys::at(double ms) {
  if (!(ms >= 0)) return {0.4, 0};
  if (ms >= kPopFor) return {1, 1};
  const double p = ms / kPopFor;
  // The first 60% (252 ms) grows from 0.4 to 1.12 and the rest settles to 1; both formulas give
  // 1.12 at the join. The opacity is clamped because this curve overshoots 1 on its way.
  if (p < 0.6) {
    const double e = ease(0.34, 1.56, 0.64, 1, p / 0.6);
    return {0.4 + 0.72 * e, clamp01(e)};
  }
  return {1.12 - 0.12 * ease(0.34, 1.56, 0.64, 1, (p - 0.6) / 0.4), 1};
}

ui::View MVDayPill::body(ui::Context&) const {
  // A negative pillPop means no pop is running, so the pill is drawn whole; passing it to
  // MVPopKeys::at would make it invisible.
  const MVPopKeys::Pop pop = frame.pillPop >= 0 ? MVPopKeys::at(frame.pillPop) : MVPopKeys::Pop{};
  const double heal = clamp01(frame.heal);
  const ui::Color ink = ui::mix(MVPalette::coral700, MVPalette::leaf700, heal);
  const ui::Color tint = ui::mix(MVPalette::coral50, MVPalette::leaf100, heal);
  const auto said = [this](int day) { return label ? label(day) : std::string(); };
  // The hidden day 90 label reserves its width, so the pill doesn't widen as the count gains a
  // digit.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 7},
             {pillIcon(frame, ink), ui::ZStack(ui::Alignment::leading(),
                                               {dayText(said(90)).hidden(),
                                                dayText(said(frame.day))
                                                    .foregroundStyle(ink)
                                                    .accessibilityIdentifier("brain-pill-day")})})
      .padding({.leading = 12, .trailing = 15})
      .frame(std::nullopt, 34)
      .background(ui::fill(ui::Capsule(), tint).accessibilityIdentifier("brain-pill-face"))
      .scaleEffect(pop.scale, pop.scale)
      .opacity(frame.pill * pop.alpha);
}

ui::View mvDayPillPlace(ui::View pill, MVDayPillPlace place) {
  if (!place.onAxis) return pill.offset(44.5, 0);
  // Growth below 1, infinite or NaN counts as 1. A growth of 1.25 scales the pill by 0.8 from its
  // top edge, cancelling the scene's scale.
  const double grow = std::isfinite(place.grow) ? std::max(place.grow, 1.0) : 1.0;
  return pill.scaleEffect(1 / grow, 1 / grow, ui::UnitPoint::top());
}

}  // namespace MarvaneStories
