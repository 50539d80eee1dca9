/*
 * Draws a slider from the caller's values and turns touches and assistive steps back into picks.
 * body measures the width, then stacks base, fill, stops and thumb in that order, with positions
 * from GrowthTrackRules that are already mirrored. Touches run through trackGesture to
 * TrackPick::at, which asks nearest for a value and reports it by onPick. The selection and
 * fraction aren't stored here: state holds a pick counter and the gesture's axis and dragging
 * flag, so the thumb moves once the caller supplies new fields.
 */
#include "agent/screens/challenge_cards/growth_track.hpp"

#include <cmath>
#include <memory>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/growth_track_rules.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;
namespace R = GrowthTrackRules;

namespace {

// The vertical measures share a centre line at 21: the track is 15 + 12 / 2 and the thumb 4 + 34 /
// 2. Changing one top or size means changing its partner.
constexpr double kTrackTop = 15;
constexpr double kTrackHeight = 12;
constexpr double kTrackShade = 3;
constexpr double kStopDot = 6;
constexpr double kStopLabelTop = 40;
constexpr double kStopLabelWidth = 48;
constexpr double kThumb = 34;
constexpr double kThumbCore = 24;
constexpr double kThumbTop = 4;
constexpr double kDragStart = 8;

// A count rather than a value, because the haptic tick in body fires on any change of it.
constexpr ui::StateKey<int> kTrackPicks{"picks"};
constexpr ui::StateKey<std::optional<ui::Axis>> kTrackAxis{"axis"};
constexpr ui::StateKey<bool> kTrackDragging{"dragging"};

ui::View placed(ui::View v, double x, double y) { return v.offset(x, y); }

// The floor of 0 keeps the frame's width from going negative when the view is narrower than its
// two insets.
ui::View trackBase(double w) {
  return placed(
      ui::fill(ui::Capsule(), MVColor::line).frame(std::max(0.0, w - 2 * R::inset), kTrackHeight),
      R::inset, kTrackTop);
}

ui::View trackFill(const MVGrowthTrack& t, double w, ui::LayoutDirection d) {
  const R::Fill fill = R::fill(t.fraction, w, d);
  // A 12 % black strip along the fill's bottom; the capsule clip below comes after it, so the
  // strip follows the rounded ends.
  const ui::View shade =
      ui::fill(ui::Rectangle(), ui::Color::black().opacity(31.0 / 255))
          .frame({.maxWidth = ui::infinity, .minHeight = kTrackShade, .maxHeight = kTrackShade});
  return placed(ui::fill(ui::Capsule(), MVPalette::leaf500)
                    .overlay(shade, ui::Alignment::bottom())
                    .clipShape(ui::Capsule())
                    .frame(fill.width, kTrackHeight),
                fill.x, kTrackTop);
}

// Where a stop stands against the fill, and whether it is the chosen one.
enum class StopStand { ahead, passed, chosen };

// Each label keeps its natural width, so words wider than the 48-point slot run past it instead of
// being cut. Without a label function the text is empty.
ui::View stopLabel(const MVGrowthTrack& t, int value, StopStand stand) {
  const std::string words = t.label ? t.label(value) : std::string();
  if (stand == StopStand::chosen)
    return mvLineBoxFaced(ui::Text(words),
                          {.size = 17, .line = 18.0 / 17, .relativeTo = ui::TextStyle::callout})
        .foregroundStyle(MVChallengeColor::ink)
        .fixedSize();
  return mvLineBox(ui::Text(words),
                   MVLineBox::weighted(MVWeight::black, 14, 18.0 / 14, ui::TextStyle::footnote))
      .foregroundStyle(stand == StopStand::passed ? MVColor::text2 : MVColor::text3)
      .fixedSize();
}

std::vector<ui::View> trackStops(const MVGrowthTrack& t, double w, ui::LayoutDirection d) {
  std::vector<ui::View> out;
  const ui::Color ahead = ui::Color::dynamic(MVColor::surface, MVColor::text3);
  for (std::size_t i = 0; i < t.stops.size(); ++i) {
    const int v = t.stops[i];
    // Without stopFraction each stop falls at 0, the leading end.
    const double p = t.stopFraction ? t.stopFraction(static_cast<int>(i)) : 0;
    const bool passed = R::passed(p, t.fraction);
    const bool chosen = t.selected == v;
    const double x = R::trackX(p, w, d);
    // The chosen stop has no dot but keeps its label. Ids 2i and 2i + 1, such as 4 and 5 for the
    // third stop, keep the other views' identities steady when a dot comes or goes.
    if (!chosen)
      out.push_back(
          placed(ui::fill(ui::Circle(), passed ? ui::Color::white().opacity(230.0 / 255) : ahead)
                     .frame(kStopDot, kStopDot),
                 x - kStopDot / 2, kTrackTop + (kTrackHeight - kStopDot) / 2)
              .id(2 * i));
    out.push_back(placed(stopLabel(t, v,
                                   chosen   ? StopStand::chosen
                                   : passed ? StopStand::passed
                                            : StopStand::ahead)
                             .frame(kStopLabelWidth, std::nullopt),
                         x - kStopLabelWidth / 2, kStopLabelTop)
                      .id(2 * i + 1));
  }
  return out;
}

// Centred on the same fraction as the fill's end. It ignores touches, since the gesture belongs to
// the whole stack.
ui::View trackThumb(const MVGrowthTrack& t, double w, ui::LayoutDirection d) {
  const double x = R::trackX(t.fraction, w, d);
  return placed(
      ui::ZStack({ui::fill(ui::Circle(), MVPalette::brand600).frame(kThumb, kThumb).offset(0, 3),
                  ui::fill(ui::Circle(), MVColor::page).frame(kThumb, kThumb),
                  ui::fill(ui::Circle(), MVPalette::brand500).frame(kThumbCore, kThumbCore)})
          .frame(kThumb, kThumb)
          .allowsHitTesting(false),
      x - kThumb / 2, kThumbTop);
}

// Holds what one build of the track needs to turn an x into a pick; width and direction must be
// those it was drawn with, or touches land on other stops.
struct TrackPick {
  MVGrowthTrack track;
  double width;
  ui::LayoutDirection direction;
  ui::State<int> picks;
  void at(double x) const {
    if (!track.nearest) return;
    const int v = track.nearest(R::pickFraction(x, width, direction));
    // Moves within the selected stop's reach end here, so a drag reports a stop once as long as
    // the caller feeds the pick back into selected.
    if (track.selected == v) return;
    picks.set(picks.get() + 1);
    if (track.onPick) track.onPick(v);
  }
};

// One gesture for both: a press that moves less than 8 points is a tap at its end; past that
// it is a drag that picks while it keeps to the horizontal axis it locked to.
ui::DragGesture trackGesture(const TrackPick& pick, ui::State<std::optional<ui::Axis>> axis,
                             ui::State<bool> dragging) {
  // A minimum of 0 lets a press that never moves reach onEnded as a tap; the 8-point threshold is
  // applied by hand below.
  return {.minimumDistance = 0,
          .onChanged =
              [pick, axis, dragging](const ui::DragValue& v) {
                const ui::Point m = v.translation;
                // A move of (5, 6) is about 7.8 points and still a tap; (6, 6) is about 8.5 and
                // starts a drag. Once the flag is set, coming back near the start doesn't make it
                // a tap again.
                if (!dragging.get() && std::hypot(m.x, m.y) < kDragStart) return;
                dragging.set(true);
                // Locked once per gesture, so a drag that began vertically picks nothing even if
                // it later turns sideways.
                if (!axis.get()) axis.set(R::lockedAxis({m.x, m.y}));
                if (axis.get() == ui::Axis::horizontal) pick.at(v.location.x);
              },
          .onEnded =
              [pick, axis, dragging](const ui::DragValue& v) {
                // Read before the flag is cleared: a drag has already picked on its way, so only a
                // tap picks here.
                if (!dragging.get()) pick.at(v.location.x);
                axis.set(std::nullopt);
                dragging.set(false);
              },
          .onCancelled =
              [axis, dragging] {
                // A cancelled gesture picks nothing more, but must still clear both, or the next
                // press would begin as a drag on the old axis.
                axis.set(std::nullopt);
                dragging.set(false);
              }};
}

}  // namespace

ui::View MVGrowthTrack::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::LayoutDirection d = env.layoutDirection;
  // With reduced motion the animation is none, and the fill and thumb jump to their new places.
  const bool still = env.reduceMotion;
  auto picks = ctx.state(kTrackPicks, 0);
  auto axis = ctx.state(kTrackAxis, std::optional<ui::Axis>{});
  auto dragging = ctx.state(kTrackDragging, false);
  // The closures below can run after body returns, so they capture this copy rather than the view
  // itself.
  const MVGrowthTrack t = *this;
  ui::View track =
      ui::GeometryReader([t, d, picks, axis, dragging, still](const ui::GeometryProxy& p) {
        const double w = p.size.width;
        std::vector<ui::View> layers{trackBase(w), trackFill(t, w, d)};
        for (auto& stop : trackStops(t, w, d)) layers.push_back(std::move(stop));
        layers.push_back(trackThumb(t, w, d));
        // Positions count from the top left and are already mirrored, so the stack is forced left
        // to right; otherwise a right-to-left layout would flip them twice. The direction was read
        // outside for the same reason. The rectangular content shape makes the gaps between layers
        // answer touches too.
        return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::topLeading()})
            .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
            .animation(still ? std::nullopt
                             : std::optional<ui::Animation>(
                                   ui::Animation::timingCurve(0.2, 0.8, 0.2, 1.0, 0.22)),
                       t.fraction)
            .contentShape(ui::Rectangle())
            .gesture(trackGesture({t, w, d, picks}, axis, dragging));
      });
  // Assistive steps go by stop index, not by nearest; without stops there is no index and nothing
  // is reported.
  const auto adjust = [t](ui::AccessibilityAdjustment a) {
    const auto index = R::adjustedIndex(
        {t.stops, t.fraction, t.selected, t.stopFraction},
        a == ui::AccessibilityAdjustment::increment ? R::Step::increment : R::Step::decrement);
    if (index && t.onPick) t.onPick(t.stops[*index]);
  };
  return track.frame({.maxWidth = ui::infinity, .minHeight = R::height, .maxHeight = R::height})
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, picks.get()))
      .accessibilityElement()
      .accessibilityLabel(selected && label ? label(*selected) : std::string())
      .modifier(ui::accessibilityAdjustableAction(adjust));
}

}  // namespace MarvaneChallengeCards
