/*
 * Shows a sleep window on a noon-to-noon track and lets it be dragged or stepped. The body stacks
 * the layers inside a geometry reader, with a clear drag surface on top that turns pointer
 * positions into minutes. The first change of a drag creates a grip, later ones move it and report
 * through onDrag, and the end settles it and reports through onRelease. The picture is drawn from
 * the caller's window, so it moves only once the caller passes the new pair back in. The view
 * state holds the running drag and the counters handed to the feedback.
 */
#include "agent/screens/calendar/night_band.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/calendar/night_band_math.hpp"
#include "agent/screens/settings/sleep_dial_grip.hpp"
#include "agent/screens/settings/sleep_drag_feedback.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

namespace B = MVWideNightBandMath;
using Grip = MarvaneSettings::MVSleepDialGrip;
using Part = B::Part;

constexpr double kBandRadius = 10;
constexpr double kKnobScale = 1.18;

// The band's view state, as the drag surface and the knobs read and write it.
struct BandState {
  // Present only while a drag is running; it enlarges the knobs and picks the pointer's look.
  ui::State<std::optional<Grip>> grip;
  ui::State<bool> hovering;
  // The moving end at the last reported change, handed to the feedback.
  ui::State<std::int64_t> detent;
  // This and the next two only count upwards, one per event, and are handed to the feedback: a
  // drag taken up, a move the grip reports as a limit, a drag that ended on a changed window.
  ui::State<int> grabs;
  ui::State<int> limits;
  ui::State<int> settles;
};

ui::View trackFace(double width) {
  const ui::Shape shape = ui::RoundedRectangle(kBandRadius);
  return ui::fill(shape, MVColor::sunk)
      .overlay(ui::strokeBorder(shape, MVColor::lineSoft, 1))
      .frame(width, B::trackHeight);
}

ui::View trackAndNight(const MVWideNightBand& band, double w) {
  std::vector<ui::View> layers{
      trackFace(std::max(w - 2 * B::inset, 0.0)).offset(B::inset, B::trackTop)};
  std::vector<std::pair<std::size_t, ui::View>> pieces;
  // A night that runs across noon comes as two pieces, one at each end of the track.
  for (const MVClosedRange& s : B::segments(band.from, band.to)) {
    const double x = B::x(s.lower(), w);
    // A piece is at least as wide as the track is high, so a very short one keeps its rounded
    // shape and reaches further right than its true end.
    pieces.emplace_back(
        pieces.size(),
        ui::fill(ui::RoundedRectangle(kBandRadius), band.on ? MVColor::brand : MVColor::line)
            .frame(std::max(B::trackHeight, B::x(s.upper(), w) - x), B::trackHeight)
            .offset(x, B::trackTop));
  }
  layers.push_back(ui::ForEachErased(std::move(pieces)));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers)).accessibilityHidden();
}

ui::View nowMarker(const MVWideNightBand& band, int now, double w) {
  const double nx = B::x(B::offset(now), w);
  // The line is 2 points wide, so moving it back by 1 centres it on the minute.
  ui::View line =
      ui::fill(ui::Rectangle(), MVColor::text3).opacity(0.45).frame(2, 130).offset(nx - 1, 34);
  // The words stop 70 points from either edge while the line stays on the true minute: at a width
  // of 600, a minute at x 20 has its words centred on 70.
  ui::View capsule =
      ui::Text(band.nowLabel)
          .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption2))
          .foregroundStyle(MVColor::text2)
          .lineLimit(1)
          .padding({.top = 2, .leading = 8, .bottom = 2, .trailing = 8})
          .background(ui::fill(ui::Capsule(), MVColor::sunk)
                          .overlay(ui::strokeBorder(ui::Capsule(), MVColor::lineSoft, 1)))
          .fixedSize()
          .modifier(ui::position({std::min(w - 70, std::max(70.0, nx)), 22}));
  return ui::ZStack(ui::Alignment::topLeading(), {std::move(line), std::move(capsule)})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

ui::View hourMarks(const std::vector<std::string>& marks, double w) {
  std::vector<std::pair<std::size_t, ui::View>> out;
  const auto n = static_cast<std::int64_t>(marks.size());
  for (std::int64_t i = 0; i < n; ++i) {
    // The first mark falls on the leading noon and the last on the trailing one: five marks land
    // on 0, 360, 720, 1080 and 1440. A single mark goes to 0, which also avoids dividing by zero.
    const auto o = static_cast<int>(n >= 2 ? i * 1440 / (n - 1) : 0);
    out.emplace_back(static_cast<std::size_t>(i),
                     mvText(ui::Text(marks[static_cast<std::size_t>(i)]), MVTextStyle::caption)
                         .foregroundStyle(MVColor::text3)
                         .lineLimit(1)
                         .fixedSize()
                         .modifier(ui::position({B::x(o, w), B::marksY})));
  }
  return ui::ForEachErased(std::move(out)).allowsHitTesting(false).accessibilityHidden();
}

ui::View knob(const MVWideNightBand& band, Part part, const BandState& s, double w) {
  const bool moon = part == Part::bedtime;
  const std::optional<Grip>& grip = s.grip.get();
  // Dragging the night moves both ends, so both knobs grow.
  const bool active = grip && (grip->part == part || grip->part == Part::night);
  const auto [bedtime, wake] = B::offsets(band.from, band.to);
  const ui::Color& ring = moon ? (band.on ? MVColor::brand : MVColor::line) : MVColor::surface;
  // A step is a whole edit in itself: it reports the new pair through onDrag and then at once
  // through onRelease. Without onDrag the knob cannot be stepped, even if onRelease is set. A step
  // that would make the night too short or too long is refused without any call.
  auto adjust = [band, part](ui::AccessibilityAdjustment a) {
    if (!band.onDrag) return;
    const auto next = B::shifted(part, band.from, band.to,
                                 a == ui::AccessibilityAdjustment::increment ? 15 : -15);
    if (!next) return;
    band.onDrag(next->first, next->second);
    if (band.onRelease) band.onRelease(next->first, next->second);
  };
  // The position comes last, so the frame, the scale and the assistive element belong to the knob
  // itself rather than to the area it is placed in.
  return ui::ZStack({ui::fill(ui::Circle(), moon ? MVCalendarColor::moonFace : MVColor::sun),
                     ui::strokeBorder(ui::Circle(), ring, 3),
                     ui::Symbol(moon ? "moon.fill" : "sun.max.fill")
                         .font(mvSystemFont(18, ui::FontWeight::bold))
                         .foregroundStyle(moon ? MVCalendarColor::moonSymbol
                                               : MVCalendarColor::sunSymbol)})
      .frame(B::knobSize, B::knobSize)
      .scaleEffect(active ? kKnobScale : 1, active ? kKnobScale : 1)
      .animation(grip ? MVMotion::quick : MVMotion::pop, active)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(moon ? band.bedtimeLabel : band.wakeLabel)
      .accessibilityValue(band.value ? band.value(moon ? band.from : band.to) : std::string())
      .modifier(ui::accessibilityAdjustableAction(adjust))
      .modifier(ui::position({B::x(moon ? bedtime : wake, w), B::knobY}));
}

// Ends a drag, released or cancelled: commits the settled window.
void releaseGrip(const MVWideNightBand& band, const BandState& s, double at) {
  const std::optional<Grip> g = s.grip.get();
  // A press that took hold of nothing has no grip, so its end reports nothing.
  if (!g) return;
  const auto [f, t] = g->settled(at);
  // Cleared before the caller is told, so whatever onRelease sets off already finds the drag over.
  s.grip.set(std::nullopt);
  // Counted only when the settled window differs from the one the drag began with; onRelease is
  // called either way.
  if (f != g->from || t != g->to) s.settles.set(s.settles.get() + 1);
  if (band.onRelease) band.onRelease(static_cast<int>(f), static_cast<int>(t));
}

// Calls onDrag without checking it, so it may only be added when the caller has set one, as the
// body does.
ui::View dragSurface(const MVWideNightBand& band, const BandState& s, double w, ui::Point origin,
                     const ui::MotionClock* clock) {
  // Drag locations are made relative to the band by taking off its origin in the root. Hover
  // locations are used as they come.
  auto local = [origin](ui::Point p) { return ui::Point{p.x - origin.x, p.y - origin.y}; };
  auto changed = [band, s, w, local, clock](const ui::DragValue& v) {
    const double at = MarvaneSettings::sleepDragNow(clock);
    std::optional<Grip> g = s.grip.get();
    // The part is chosen from where the press began, not from where the pointer is now. A press
    // off the knobs and the night makes no grip, and later changes of that drag test the same
    // starting point again.
    if (!g) {
      const ui::Point start = local(v.startLocation);
      const auto part = B::part(start, band.from, band.to, w);
      if (!part) return;
      // The grip remembers the window and the minute under the press, so the part need not be
      // caught exactly at its centre.
      g = Grip(*part, band.from, band.to, B::minute(start.x, w), at);
      s.grabs.set(s.grabs.get() + 1);
    }
    if (g->move(B::minute(local(v.location).x, w), at)) s.limits.set(s.limits.get() + 1);
    // The grip was moved as a local copy, so it has to be stored back or the next change would
    // start from the old one.
    s.grip.set(g);
    // Compared with the window this view was built from, so pointer moves that leave the pair as
    // it is do not call the caller.
    if (g->nowFrom != band.from || g->nowTo != band.to) {
      s.detent.set(g->movingEnd());
      band.onDrag(static_cast<int>(g->nowFrom), static_cast<int>(g->nowTo));
    }
  };
  auto hover = [band, s, w](const ui::HoverPhase& h) {
    s.hovering.set(h.location && B::part(*h.location, band.from, band.to, w).has_value());
  };
  // A running drag wins over hovering, so the grabbing look stays while the pointer strays off the
  // band's parts.
  const ui::PointerStyle look = s.grip.get()       ? ui::PointerStyle::grabActive
                                : s.hovering.get() ? ui::PointerStyle::grabIdle
                                                   : ui::PointerStyle::arrow;
  return ui::View(ui::Color::clear())
      .frame(w, B::height)
      .contentShape(ui::Rectangle())
      .modifier(ui::onContinuousHover(hover))
      .modifier(ui::pointerStyle(look))
      .gesture(ui::DragGesture{
          .minimumDistance = 0,
          .onChanged = changed,
          .onEnded =
              [band, s, clock](const ui::DragValue&) {
                releaseGrip(band, s, MarvaneSettings::sleepDragNow(clock));
              },
          .onCancelled = [band, s,
                          clock] { releaseGrip(band, s, MarvaneSettings::sleepDragNow(clock)); }})
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideNightBand::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<Grip>> kGrip{"grip"};
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  static constexpr ui::StateKey<std::int64_t> kDetent{"detent"};
  static constexpr ui::StateKey<int> kGrabs{"grabs"};
  static constexpr ui::StateKey<int> kLimits{"limits"};
  static constexpr ui::StateKey<int> kSettles{"settles"};
  // The closures below copy these handles together with the band, so a drag reads and writes the
  // view's state, not a private copy of the values.
  const BandState s{ctx.state(kGrip, std::nullopt), ctx.state(kHovering, false),
                    ctx.state(kDetent, 0),          ctx.state(kGrabs, 0),
                    ctx.state(kLimits, 0),          ctx.state(kSettles, 0)};
  const ui::MotionClock* clock = ctx.clock();

  ui::View band = ui::GeometryReader([band = *this, s, clock](const ui::GeometryProxy& proxy) {
    const double w = proxy.size.width;
    // Later layers lie on top. The drag surface must stay last, so that it receives presses
    // anywhere on the band, knobs included.
    std::vector<ui::View> layers;
    if (band.now) layers.push_back(nowMarker(band, *band.now, w));
    layers.push_back(trackAndNight(band, w));
    // The sleeper's centre follows the middle of the night but stays 110 points from either edge.
    // Below a width of 220 both cannot hold, and the distance from the right edge wins.
    layers.push_back(
        band.sleeper.frame(B::sleeperSize.width, B::sleeperSize.height, ui::Alignment::bottom())
            .modifier(ui::position(
                {std::min(w - 110, std::max(110.0, B::x(B::middle(band.from, band.to), w))), 86}))
            .allowsHitTesting(false)
            .accessibilityHidden());
    layers.push_back(knob(band, Part::bedtime, s, w));
    layers.push_back(knob(band, Part::wake, s, w));
    layers.push_back(hourMarks(band.marks, w));
    // Without onDrag the band only displays its window.
    if (band.onDrag)
      layers.push_back(dragSurface(band, s, w, {proxy.frameInRoot.x, proxy.frameInRoot.y}, clock));
    return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
        .frame(w, B::height, ui::Alignment::topLeading());
  });
  return MarvaneSettings::sleepDragFeedback(
      std::move(band)
          .frame(std::nullopt, B::height)
          // Noon to noon runs left to right in every language, drawn and hit-tested alike.
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
          .accessibilityElement(ui::AccessibilityChildBehavior::contain)
          .accessibilityLabel(label),
      {.detent = s.detent.get(),
       .grabs = s.grabs.get(),
       .limits = s.limits.get(),
       .settles = s.settles.get()});
}

}  // namespace MarvaneCalendar
