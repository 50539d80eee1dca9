// The day strip's grips and its drag bubble: each end of a window dragged in 5-minute steps,
// nudged by the arrow keys, adjusted by assistive technologies, and shown in a bubble while
// it moves.

#include <algorithm>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/calendar/day_strip_math.hpp"
#include "agent/screens/calendar/internal/day_strip_parts.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneCalendar::internal {

using namespace MarvaneDesign;

namespace {

using End = MVWideDayStripMath::End;
using Grip = MVWideDayStrip::Grip;

constexpr double kGripHitWidth = 28;
constexpr double kGripFaceWidth = 18;
constexpr double kGripFaceHeight = 44;
// Serves both as the shortest window an edit may leave and as the step a drag snaps to, so
// changing it changes both. The arrow keys' 5 is written separately.
constexpr double kGripMinimum = 5;
constexpr double kBubbleFrameWidth = 240;
constexpr double kBubbleFrameHeight = 22;

End endOf(bool start) { return start ? End::start : End::end; }

// The inverse of `MVWideDayStripMath::minute` without snapping: minute 360 on a 960-point strip
// lies at 240.
double gripX(int minute, double width) { return minute * width / 1440; }

// Moves one end of window `index` to `target` and tells the caller when that changes the
// window. False when the window is gone.
bool edit(const DayStripArea& a, std::size_t index, bool start, std::int64_t target) {
  const std::vector<MVDaySpan>& windows = *a.current;
  if (index >= windows.size()) return false;
  const MVDaySpan span = windows[index];
  const MVDaySpan moved =
      MVWideDayStripMath::moved(span, endOf(start), target, static_cast<int>(kGripMinimum));
  // Once the caller has passed the new windows back, pointer moves within the same 5-minute step
  // yield an equal span and stay silent. `onChange` is called without a check, so grips need a
  // strip that has one; an empty std::function throws.
  if (moved != span) a.strip->onChange(index, moved);
  return true;
}

std::int64_t gripMinuteOf(const DayStripArea& a, std::size_t index, bool start) {
  const std::vector<MVDaySpan>& windows = *a.current;
  // The 0 for a vanished window never becomes an edit, since `edit` makes the same bounds test and
  // stops first.
  return index < windows.size() ? MVWideDayStripMath::gripMinute(windows[index], endOf(start)) : 0;
}

ui::View gripFace() {
  const ui::Shape shape = ui::RoundedRectangle(9);
  std::vector<ui::View> lines;
  for (int k = 0; k < 3; ++k)
    lines.push_back(ui::fill(ui::Capsule(), MVCalendarColor::gripLines).frame(6, 2));
  return ui::ZStack({ui::fill(shape, MVCalendarColor::gripFace),
                     ui::VStack({.spacing = 3}, std::move(lines)),
                     ui::strokeBorder(shape, MVCalendarColor::gripBorder, 2)})
      .frame(kGripFaceWidth, kGripFaceHeight)
      .shadow(MVCalendarColor::gripShadow, 2, 0, 1);
}

// How strongly a grip's halo shows: while it is dragged, while its window is emphasised.
enum class GripHalo { none, emphasised, dragged };

ui::View halo(GripHalo look) {
  const double opacity = look == GripHalo::dragged ? 0.6 : look == GripHalo::emphasised ? 0.35 : 0;
  ui::StrokeStyle line;
  line.lineWidth = look == GripHalo::dragged ? 4 : 3;
  return ui::stroke(ui::RoundedRectangle(12), MVColor::brand, line)
      .opacity(opacity)
      .frame(kGripFaceWidth + 6, kGripFaceHeight + 6);
}

ui::DragGesture gripDrag(const DayStripArea& a, std::size_t index, bool start) {
  const Grip me{index, start};
  return {.minimumDistance = 0,
          .onChanged =
              [a, me](const ui::DragValue& v) {
                if (me.index >= a.current->size()) {
                  // The caller took the window away during the drag: the drag ends here.
                  a.active.set(std::nullopt);
                  return;
                }
                // The grip stays the same through a drag, so the state is written only when it
                // differs.
                if (a.active.get() != me) a.active.set(me);
                // Taking off the origin makes the pointer's position relative to the strip. The
                // end goes to the pointer's own minute, not by the distance dragged: 301 points
                // into a 960-point strip is minute 451.5, which snaps to 450.
                const int minute = MVWideDayStripMath::minute(
                    v.location.x - a.originInRoot.x, a.width, static_cast<int>(kGripMinimum));
                edit(a, me.index, me.start, minute);
              },
          .onEnded = [active = a.active](const ui::DragValue&) { active.set(std::nullopt); },
          .onCancelled = [active = a.active] { active.set(std::nullopt); }};
}

ui::View grip(const DayStripArea& a, std::size_t index, bool start) {
  const MVWideDayStrip& strip = *a.strip;
  // The index needs no test because `dayStripGrips` loops over this same vector. The handlers
  // below run later, so they read `current` instead.
  const int g = MVWideDayStripMath::gripMinute(strip.windows[index], endOf(start));
  const double x = gripX(g, a.width);
  const bool dragged = a.active.get() == Grip{index, start};
  const bool emphasised = a.emphasised == index;
  auto keys = [a, index, start](const ui::KeyPress& k) {
    const std::int64_t change = k.shift ? 60 : 5;
    const std::int64_t g = gripMinuteOf(a, index, start);
    // Keys add to the minute where the end stands and do not snap, so 543 becomes 548, while a
    // drag lands on multiples of 5. Only the two arrows are registered, so a key that isn't left
    // is right. `moved` holds a target beyond the day's edge.
    edit(a, index, start, k.key == "ArrowLeft" ? g - change : g + change);
    return true;
  };
  auto adjust = [a, index, start](ui::AccessibilityAdjustment d) {
    const std::int64_t g = gripMinuteOf(a, index, start);
    edit(a, index, start, d == ui::AccessibilityAdjustment::increment ? g + 15 : g - 15);
  };
  // The scale comes before the frame, so a drag enlarges the face and halo but leaves the 28 by 56
  // hit area as it was.
  return ui::ZStack({gripFace(), halo(dragged      ? GripHalo::dragged
                                      : emphasised ? GripHalo::emphasised
                                                   : GripHalo::none)})
      .scaleEffect(dragged ? 1.08 : 1, dragged ? 1.08 : 1)
      .animation(MVMotion::snap, dragged)
      .frame(kGripHitWidth, MVWideDayStrip::height)
      .contentShape(ui::Rectangle())
      .modifier(ui::pointerStyle(ui::PointerStyle::columnResize))
      .modifier(ui::focusable())
      .modifier(ui::onKeyPress({"ArrowLeft", "ArrowRight"}, {}, keys))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(strip.gripLabel ? strip.gripLabel(index, start) : std::string())
      .accessibilityValue(strip.gripValue ? strip.gripValue(wrapMinute(g)) : std::string())
      .modifier(ui::accessibilityAdjustableAction(adjust))
      .gesture(gripDrag(a, index, start))
      .modifier(ui::position({x, MVWideDayStrip::headroom + MVWideDayStrip::height / 2}))
      // The placed grip takes the pointer over its own hit area only, not over the whole strip
      // that placing it spans.
      .contentShape(ui::PathShape("grip", [x](const ui::Rect& r) {
        ui::Path area;
        // With x at 240 and r at the origin, the area runs from 226 to 254 across and from 28 to
        // 84 down, leaving the headroom out.
        area.addRect({r.x + x - kGripHitWidth / 2, r.y + MVWideDayStrip::headroom, kGripHitWidth,
                      MVWideDayStrip::height});
        return area;
      }));
}

}  // namespace

std::vector<ui::View> dayStripGrips(const DayStripArea& a) {
  std::vector<ui::View> out;
  for (std::size_t i = 0; i < a.strip->windows.size(); ++i) {
    // On a 960-point strip a hit area covers 42 minutes, so the two grips of a shorter window
    // overlap.
    out.push_back(grip(a, i, true));
    out.push_back(grip(a, i, false));
  }
  return out;
}

ui::View dayStripBubble(const DayStripArea& a) {
  const std::optional<Grip> active = a.active.get();
  if (!active || active->index >= a.current->size()) return ui::EmptyView();
  const int g = static_cast<int>(gripMinuteOf(a, active->index, active->start));
  // Keeps the bubble's centre 44 points from either edge: on 960 points, minute 0 shows at 44 and
  // minute 1440 at 916. Below 88 points the limits cross and the right one wins, a case std::clamp
  // leaves undefined.
  const double x = std::min(a.width - 44, std::max(44.0, gripX(g, a.width)));
  // The text keeps its natural size within a fixed 240-point frame, so taking half that frame from
  // x centres it whatever its length. Assistive technologies skip it because the grip already
  // reads the same value.
  return ui::Text(a.strip->gripValue ? a.strip->gripValue(wrapMinute(g)) : std::string())
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::caption))
      .foregroundStyle(MVColor::onBrand)
      .lineLimit(1)
      .padding({.top = 3, .leading = 9, .bottom = 3, .trailing = 9})
      .background(ui::fill(ui::RoundedRectangle(7), MVCalendarColor::gripFace))
      .shadow(MVCalendarColor::bubbleShadow, 3, 0, 1)
      .fixedSize()
      .frame(kBubbleFrameWidth, kBubbleFrameHeight)
      .offset(x - kBubbleFrameWidth / 2, 0)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneCalendar::internal
