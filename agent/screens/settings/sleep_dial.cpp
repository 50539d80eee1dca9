/*
 * Draws a night as an arc on a 24-hour ring, with a moon knob at its start, a sun knob at its end
 * and the caller's view in the middle. The window itself belongs to the caller: while a drag runs,
 * the dial reports each new window and is drawn again from whatever it is given. Between events it
 * keeps only the current grip and some feedback values in view state. A drag goes from taking a
 * grip, through moves, to a settled window that is handed to the release callback.
 */
#include "agent/screens/settings/sleep_dial.hpp"

#include <numbers>
#include <optional>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/haptics.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/settings/sleep_dial_grip.hpp"
#include "agent/screens/settings/sleep_drag_feedback.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The middle line of the ring. The night arc, inset by half the ring in a frame of the same
// diameter, gets the same radius, which is why the knobs sit on its ends.
constexpr double kRadius = (MVSleepDial::diameter - MVSleepDial::ring) / 2;  // 104
constexpr double kReach = 30;
constexpr double kBand = MVSleepDial::ring + 16;
const ui::Color kNight = ui::Color::dynamic(MVColor::night700, MVColor::brand);

// A list with fewer than four marks yields empty text for the missing ones instead of reading past
// its end.
ui::View mark(const std::vector<std::string>& marks, std::size_t i) {
  return mvTextStyle(ui::Text(i < marks.size() ? marks[i] : ""), MVTextStyle::caption)
      .foregroundStyle(MVColor::text2)
      .lineLimit(1);
}

// The point is used as an offset from the centre of the dial, where the stack would otherwise
// place the knob. Scaling comes before the offset, so an active knob grows about its own centre
// and stays on the ring.
ui::View knob(const char* symbol, ui::Color ink, ui::Color face, bool active, int minute) {
  const ui::Point at = MVSleepDial::pointAt(minute, kRadius);
  return ui::ZStack(
             {ui::fill(ui::Circle(), face),
              ui::Symbol(symbol).font(mvSystemFont(16, ui::FontWeight::bold)).foregroundStyle(ink),
              ui::strokeBorder(ui::Circle(), MVColor::surface, 4)})
      .frame(40, 40)
      .scaleEffect(active ? 1.25 : 1, active ? 1.25 : 1)
      .offset(at.x, at.y);
}

ui::StrokeStyle ringStroke(ui::LineCap cap) {
  ui::StrokeStyle s;
  s.lineWidth = MVSleepDial::ring;
  s.lineCap = cap;
  return s;
}

}  // namespace

ui::Point MVSleepDial::pointAt(double m, double r) { return sleepDialPoint(m, r); }
double MVSleepDial::minuteAt(ui::Point p, ui::Point c) { return sleepDialMinute(p, c); }

// Minute 0 lies at the top, hence the 90 degrees taken off: minute 360 gives 0 degrees, on the
// right. The end is from plus the span, not to, so the angle keeps rising across midnight: from
// 1320 with a span of 540 the arc runs from 240 to 375 degrees. A span of zero draws nothing.
ui::Path MVNightArc::path(const ui::Rect& r) const {
  ui::Path p;
  const auto length = MVSleepDialGrip::span(from, to);
  if (length == 0) return p;
  const double radius = std::min(r.width, r.height) / 2 - inset;
  const auto angle = [](double minute) {
    return (minute / 1440 * 360 - 90) * std::numbers::pi / 180;
  };
  p.addArc({r.x + r.width / 2, r.y + r.height / 2}, radius, angle(from),
           angle(static_cast<double>(from + length)), true);
  return p;
}

ui::View MVSleepDial::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<MVSleepDialGrip>> kGrip{"grip"};
  auto grip = ctx.state(kGrip, std::nullopt);
  static constexpr ui::StateKey<std::int64_t> kDetent{"detent"};
  auto detent = ctx.state(kDetent, 0);
  // Grabs, limits and settles are counters that only go up. Each event thus changes a value, even
  // when the same kind of event happens twice in a row, which a flag left at true would not show.
  static constexpr ui::StateKey<int> kGrabs{"grabs"};
  auto grabs = ctx.state(kGrabs, 0);
  static constexpr ui::StateKey<int> kLimits{"limits"};
  auto limits = ctx.state(kLimits, 0);
  static constexpr ui::StateKey<int> kSettles{"settles"};
  auto settles = ctx.state(kSettles, 0);

  // Holding the night itself moves both ends, so it makes both knobs active.
  std::optional<MVSleepDialGrip::Part> held;
  if (grip.get()) held = grip.get()->part;
  const bool moonActive =
      held == MVSleepDialGrip::Part::bedtime || held == MVSleepDialGrip::Part::night;
  const bool sunActive =
      held == MVSleepDialGrip::Part::wake || held == MVSleepDialGrip::Part::night;

  std::vector<ui::View> layers{
      ui::stroke(ui::Circle().inset(ring / 2), MVColor::sunk, ringStroke(ui::LineCap::butt)),
      ui::stroke(ui::PathShape("night", [a = MVNightArc{from, to, ring / 2}](
                                            const ui::Rect& r) { return a.path(r); }),
                 on ? kNight : MVColor::line, ringStroke(ui::LineCap::round))};
  std::vector<std::pair<std::size_t, ui::View>> dots;
  // One dot for each hour, 12 points inside the ring's inner edge; those at 0, 6, 12 and 18 are
  // larger.
  for (int n = 0; n < 24; ++n) {
    const double size = n % 6 == 0 ? 5 : 3;
    const ui::Point at = pointAt(60.0 * n, kRadius - ring / 2 - 12);
    dots.emplace_back(
        static_cast<std::size_t>(n),
        ui::fill(ui::Circle(), MVColor::text3).opacity(0.55).frame(size, size).offset(at.x, at.y));
  }
  layers.push_back(ui::ForEachErased(std::move(dots)));
  layers.push_back(center);
  layers.push_back(knob("moon.fill", MVColor::moon, MVColor::night900, moonActive, from));
  layers.push_back(knob("sun.max.fill", MVPalette::sun800, MVColor::sun, sunActive, to));

  // Without onDrag the dial is display only: no gesture layer is added, and onRelease is never
  // called. The values and callbacks are copied into locals because the closures outlive this call
  // and must not reach back into the dial through this.
  if (onDrag) {
    const ui::MotionClock* clock = ctx.clock();
    const int f = from, t = to;
    auto report = onDrag;
    auto release = onRelease;
    layers.push_back(ui::GeometryReader([=](const ui::GeometryProxy& proxy) mutable {
      const ui::Point origin{proxy.frameInRoot.x, proxy.frameInRoot.y};
      const ui::Point c{diameter / 2, diameter / 2};
      // Drag points are shifted by the reader's origin in the root, so that they and the centre c
      // share the dial's own coordinates.
      auto local = [origin](ui::Point p) { return ui::Point{p.x - origin.x, p.y - origin.y}; };
      auto changed = [=](const ui::DragValue& v) mutable {
        const double now = sleepDragNow(clock);
        std::optional<MVSleepDialGrip> g = grip.get();
        // The first event of a drag picks the part from where the drag started, not from where the
        // pointer is now. The grip also begins at that starting minute, so the move below counts
        // the distance already covered. A start outside every part leaves the state empty, and the
        // end handler then does nothing.
        if (!g) {
          const ui::Point start = local(v.startLocation);
          const auto part = MVSleepDialGrip::partAt(start, f, t, c, kRadius, kReach, kBand);
          if (!part) return;
          g = MVSleepDialGrip(*part, f, t, minuteAt(start, c), now);
          grabs.set(grabs.get() + 1);
        }
        if (g->move(minuteAt(local(v.location), c), now)) limits.set(limits.get() + 1);
        // The grip in hand is a copy, so it has to be stored again after the move or the next
        // event would start from the old one.
        grip.set(g);
        // f and t are the window this body was built with, so an event that leaves the grip at the
        // shown window reports nothing.
        if (g->nowFrom != f || g->nowTo != t) {
          detent.set(g->movingEnd());
          report(static_cast<int>(g->nowFrom), static_cast<int>(g->nowTo));
        }
      };
      // The drag value is not read, which is what lets a cancelled drag call this with an empty
      // one. The grip is cleared before the release callback runs, so the dial is no longer held
      // when the caller reacts. The callback runs even if settling changed nothing; only the
      // settle counter depends on a difference.
      auto ended = [=](const ui::DragValue&) mutable {
        const std::optional<MVSleepDialGrip> g = grip.get();
        if (!g) return;
        const auto [sf, st] = g->settled(sleepDragNow(clock));
        grip.set(std::nullopt);
        if (sf != g->from || st != g->to) settles.set(settles.get() + 1);
        if (release) release(static_cast<int>(sf), static_cast<int>(st));
      };
      // The clear view lies above all the other layers, but its content shape limits it to the
      // grips, leaving the rest of the dial to the view in the centre.
      return ui::View(ui::Color::clear())
          .contentShape(
              ui::PathShape("sleep grips", [s = MVSleepGrips{f, t, kRadius, kReach, kBand}](
                                               const ui::Rect& r) { return s.path(r); }))
          // A drag cut off (the window lost the pointer or the focus) settles as a lift does,
          // so the window shown is committed and the knob lets go.
          .gesture(ui::DragGesture{.minimumDistance = 0,
                                   .onChanged = changed,
                                   .onEnded = ended,
                                   .onCancelled = [ended]() mutable { ended({}); }});
    }));
  }

  // Keyed on the held part, so the animation belongs to taking and letting go: quick while
  // something is held, pop once it is released.
  const ui::Animation& spring = held ? MVMotion::quick : MVMotion::pop;
  ui::View face = ui::ZStack(std::move(layers)).frame(diameter, diameter).animation(spring, held);

  // The marks run clockwise from the top: 0 above, 1 right, 2 below, 3 left. Equal minimum widths
  // at the sides help keep the dial centred. Assistive technology meets the whole as one element,
  // read by its label alone.
  return sleepDragFeedback(
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::center(), .spacing = 6},
          {mark(marks, 0),
           ui::HStack(
               {.alignment = ui::VerticalAlignment::center(), .spacing = 4},
               {mark(marks, 3).frame({.minWidth = 34, .alignment = ui::Alignment::trailing()}),
                std::move(face),
                mark(marks, 1).frame({.minWidth = 34, .alignment = ui::Alignment::leading()})}),
           mark(marks, 2)})
          .frame({.maxWidth = ui::infinity})
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(label),
      {.detent = detent.get(),
       .grabs = grabs.get(),
       .limits = limits.get(),
       .settles = settles.get()});
}

}  // namespace MarvaneSettings
