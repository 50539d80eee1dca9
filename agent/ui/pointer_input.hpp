#pragma once

// Pointer input beyond presses and drags: where the pointer hovers, taps and clicks with
// their locations, the pointer's look over a view, magnification and views the wheel
// leaves alone. The input router (input.hpp) delivers them.
//
//   strip.modifier(ui::onContinuousHover([model](const ui::HoverPhase& h) {
//          model->hoverAt(h.location);  // std::nullopt once the pointer has left
//        }))
//       .modifier(ui::pointerStyle(ui::PointerStyle::columnResize))
//       .modifier(ui::onSecondaryClick([model](ui::Point at) { return model->menuAt(at); }))
//   photo.modifier(ui::magnifyGesture({.onChanged = [crop](const ui::MagnifyValue& v) {
//     crop->zoom(v.magnification, v.startAnchor);
//   }}))

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// Secondary is the right button, other the middle one (and any beyond).
enum class PointerButton { primary, secondary, other };

// The button a press of the window system's button `button` (1 left, 2 middle, 3 right)
// works: with Ctrl held the primary button makes a secondary click, as a one-button
// pointer does.
PointerButton pointerButtonOf(unsigned button, bool control);

// Where a handler hears a pointer's location: in the view's own space (its top-leading
// corner at (0, 0)) or in the window's.
enum class PointerSpace { local, window };

// The pointer over a view: its location while it is there, none once it has left.
struct HoverPhase {
  std::optional<Point> location;
  bool active() const { return location.has_value(); }
};
ViewModifier onContinuousHover(std::function<void(const HoverPhase&)> f,
                               PointerSpace space = PointerSpace::local);
// The same, with the location in the named coordinate space around the view
// (coordinate_spaces.hpp), or the window's when none of that name is around it.
ViewModifier onContinuousHover(std::function<void(const HoverPhase&)> f, std::string namedSpace);

// A tap (a primary press released on the view) with where it was released.
ViewModifier onTapGesture(std::function<void(Point)> f, PointerSpace space = PointerSpace::local);
// A secondary click with its location; `f` returns false to decline it, which passes the
// click on to the views around (another handler, a context menu).
ViewModifier onSecondaryClick(std::function<bool(Point)> f,
                              PointerSpace space = PointerSpace::local);
// A press of the middle button.
ViewModifier onMiddleClick(std::function<void(Point)> f, PointerSpace space = PointerSpace::local);

// The pointer's look over a view; the innermost view under the pointer that sets one wins,
// and while a press lasts the pressed view's look stays wherever the pointer goes.
enum class PointerStyle { arrow, link, columnResize, rowResize, grabIdle, grabActive };
ViewModifier pointerStyle(PointerStyle style);
// The name the desktop's cursor themes know the look by ("col-resize", "grab"…).
const char* cursorName(PointerStyle style);

// A two-finger pinch or its desktop form, Ctrl with the wheel about the pointer. It works
// alongside a drag of the same view.
enum class GesturePhase { began, changed, ended };
struct MagnifyValue {
  double magnification = 1;  // since the gesture began
  UnitPoint startAnchor{};   // where it began, in the view's frame
  Point startLocation{};     // the same in the view's own points
};
struct MagnifyGesture {
  // The gesture reports nothing until the magnification has changed by this much.
  double minimumScaleDelta = 0.01;
  std::function<void(const MagnifyValue&)> onChanged{};
  std::function<void(const MagnifyValue&)> onEnded{};
};
ViewModifier magnifyGesture(MagnifyGesture gesture);
// What one wheel step with Ctrl held magnifies by; a step towards the user shrinks.
inline constexpr double kMagnificationPerWheelStep = 1.1;
// The magnification of `steps` wheel steps (positive towards the content's end, which
// shrinks).
double wheelMagnification(double steps);

// The wheel moves no scroll view around the view while it is disabled.
ViewModifier scrollDisabled(bool disabled = true);

}  // namespace ui
