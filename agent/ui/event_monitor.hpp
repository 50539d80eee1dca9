#pragma once

// Events a view hears before the window routes them, and the window's own events.
//
//   catcher.modifier(ui::onEventMonitor([model](const ui::MonitoredEvent& e) {
//             return e.kind == ui::MonitoredEvent::Kind::pointerDown && model->closeOutside(e);
//           }))
//       .modifier(ui::onWindowEvent([model](ui::WindowEvent e) { model->close(); }))

#include <functional>

#include "agent/ui/geometry.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// A press of any button, a key going down (also held) or a turn of the wheel, in window
// points.
struct MonitoredEvent {
  enum class Kind { pointerDown, keyDown, wheel };
  Kind kind = Kind::pointerDown;
  Point location{};  // pointer down, wheel
  PointerButton button = PointerButton::primary;
  KeyPress key{};
  Point delta{};  // wheel, points towards the content's end
};
// `f` sees every such event of the window before any view does; it returns true to
// consume it, which then reaches no view (nor a later monitor, in the tree's order).
ViewModifier onEventMonitor(std::function<bool(const MonitoredEvent&)> f);

// What happens to the window around the views. A press in progress ends cancelled on all
// of them but a resize.
enum class WindowEvent { focusLost, resized, minimised, closed, applicationInactive };
ViewModifier onWindowEvent(std::function<void(WindowEvent)> f);

}  // namespace ui
