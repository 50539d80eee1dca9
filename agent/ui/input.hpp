#pragma once

// Input from a window, routed to the views under the pointer and to the focused view.
// The window host turns its events into these calls, in the host's points, with times
// on the motion clock; tests call them directly.
//
//   ui::InputRouter input(host);
//   input.pointerDown({40, 120}, t);     // presses the button there (its style sees it)
//   input.pointerUp({40, 120}, t + 0.1);  // runs it, if the pointer is still on it
//   input.key({.key = "Tab"});           // focus moves to the next focusable view
//   input.scroll({40, 120}, 0, 40, t);   // the wheel: a scroll view there moves down
//   input.windowEvent(ui::WindowEvent::focusLost);  // a drag in progress ends cancelled
//
// Views take part through modifiers: onHover, onTapGesture, gesture(DragGesture{...}) and
// onLongPressGesture (view.hpp); focusable, focused, onKeyPress and keyboardShortcut
// (keyboard.hpp); help (a tooltip) and contextMenu (presentation.hpp); scroll views
// (scrolling.hpp); continuous hover, taps and clicks with locations, pointer styles,
// magnification (pointer_input.hpp); event monitors and window events (event_monitor.hpp);
// drops (drops.hpp). Menus, tooltips and popovers are recorded for the window host to show.
//
// Focus is the router's, and views' focus bindings follow it both ways: a click or Tab
// that moves focus writes them, and a binding set to true (false) by the views moves
// focus to the first focusable view inside its view (ends it) when the router next looks,
// which it does after each event and each frame (sync).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/ui/drops.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/internal/graph.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/marked_text.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/view.hpp"

namespace ui {

class ViewHost;
class Node;

// The exit command: Escape without modifiers. A key no view takes goes as this to the
// first exit-command handler (onExitCommand, keyboard.hpp).
bool isExitCommand(const KeyPress& press);

struct Tooltip {
  std::string text;
  Rect frame;
};

struct OpenMenu {
  std::vector<MenuItem> items;
  Point at;
};

class InputRouter {
 public:
  // Hover must rest this long before a tooltip shows.
  static constexpr double kTooltipDelay = 1.0;
  // A drag's velocity is measured over its moves of this many last seconds.
  static constexpr double kVelocityWindow = 0.1;

  explicit InputRouter(ViewHost& host) : host_(host) {}

  // A press: a primary one presses the control there and starts its drag (at once when
  // the drag's minimum distance is 0); a secondary one goes to the innermost secondary
  // click handler that takes it or context menu; another button to the middle-click
  // handler. Event monitors see it first.
  void pointerDown(Point p, double time, PointerButton button = PointerButton::primary);
  void pointerMove(Point p, double time);
  void pointerUp(Point p, double time);
  void pointerExit();
  // The wheel or the touchpad, `dx` and `dy` points (positive towards the content's end):
  // moves the innermost scroll view under `p` that can move along the main axis of the
  // two (scrolling.hpp), unless scrolling is disabled there, then hovers again where the
  // pointer rests. Returns whether one could (or an event monitor consumed the turn).
  bool scroll(Point p, double dx, double dy, double time);
  // Fires long presses and shows tooltips whose time has come, and hovers again where the
  // pointer rests (the views may have moved under it). A window host calls it each frame.
  void tick(double time);
  // Tab and shift-Tab move focus; other keys go to the focused view and the views around
  // it, then to keyboard shortcuts; Return and space press a focused control. A key let go
  // (KeyPhase::up) reaches only the views that listen for that phase; event monitors see
  // a key going down first. Returns whether a view took the key.
  bool key(const KeyPress& press);
  // What an input method composes, to the focused view that shows composed text (an
  // empty text ends the composition); returns whether one took it. The composed text
  // is committed as a key press that types it.
  bool mark(const MarkedText& marked);
  // Where the focused view shows its caret, host points (an input method's candidates
  // stand by it); none when no focused view shows one.
  std::optional<Rect> caretRect() const;
  // Ends text editing: no view keeps the focus (nothing happens when none has it).
  void endEditing();
  // Brings the views up to date and focus in line with their focus bindings, after state
  // changed outside the router's events.
  void sync() { refresh(); }

  // The press in progress ends without a release: a control lets go without running, a
  // long press stops and a drag hears onCancelled. For a grab the window lost; focus
  // loss and a view that went away end a press the same way of themselves.
  void cancelPress();
  // Tells the views that listen (onWindowEvent); every event but a resize cancels a press.
  void windowEvent(WindowEvent event);
  // A pinch, or Ctrl with the wheel: `magnification` since it began at `anchor` (window
  // points). Began picks the magnifying view under the anchor; ended reports the last.
  void magnify(Point anchor, double magnification, GesturePhase phase);
  // A drag from another application over the window, offering items of `offered` kinds:
  // whether a view under `p` takes any of them (its isTargeted binding follows).
  bool dropMove(Point p, const std::vector<DropKind>& offered);
  void dropExit();
  // The items let go at `p`: the view there takes those it accepts. Returns whether it did.
  bool drop(Point p, const std::vector<DroppedItem>& items);
  // Hover again where the pointer rests, after the views moved under it (a scroll).
  void recheckHover(double time);
  // The pointer's look as the views ask for it now (pointerStyle).
  PointerStyle pointerStyle() const;
  // Where the pointer was last seen over the window, none after it left.
  std::optional<Point> pointerLocation() const { return pointer_; }

  std::optional<internal::Identity> focused() const { return focus_; }
  const std::optional<Tooltip>& tooltip() const { return tooltip_; }
  // Context menus opened by a secondary click, oldest first; the host takes them.
  std::vector<OpenMenu> takeMenus() { return std::exchange(menus_, {}); }
  // Chooses an item of an open menu.
  static void choose(const MenuItem& item) {
    if (item.action) item.action();
  }

 private:
  struct Press {
    internal::Identity target;  // the view under the pointer
    std::optional<internal::Identity> control;
    Point start;
    double time;
    bool dragging = false;
    bool longPressed = false;
    // The long press around the target: its pressing callback, and whether its press is
    // over (released, moved too far, succeeded or turned into a drag).
    std::optional<internal::Identity> longPressView{};
    std::function<void(bool)> pressing{};
    bool longPressOver = false;
    std::vector<std::pair<double, Point>> moves{};  // recent (time, location), for velocity
    // The view whose drag this press works, and its cancel callback as last built: a
    // press whose drag view goes away ends cancelled.
    std::optional<internal::Identity> dragView{};
    std::function<void()> dragCancelled{};
  };
  struct Magnification {
    internal::Identity view;
    MagnifyValue value;
    bool reporting = false;  // past the minimum scale change
  };
  struct DropTarget {
    internal::Identity view;
    std::optional<Binding<bool>> isTargeted;
  };
  void startDrag(const Node& drag, Point p);
  bool monitored(const MonitoredEvent& event);
  bool secondaryClick(const Node& hit, Point p);
  void continuousHover(const Node* hit, Point p);
  void setDropTarget(std::optional<DropTarget> target);
  DragValue dragValue(Point p) const;
  void endLongPress();
  const Node* node(internal::Identity id) const;
  const Node* controlAt(const Node& hit) const;
  void refresh();
  bool followBindings();
  void moveFocus(std::optional<internal::Identity> to);
  void hover(Point p, double time);
  void pressControl(const Node& control, Point at);

  ViewHost& host_;
  std::optional<Press> press_;
  std::vector<internal::Identity> hovered_;
  std::optional<std::pair<internal::Identity, double>> hoverSince_;
  std::optional<internal::Identity> focus_;
  std::optional<Tooltip> tooltip_;
  std::vector<OpenMenu> menus_;
  std::optional<Point> pointer_;
  std::vector<internal::Identity> continuousHovered_;
  std::optional<Magnification> magnifying_;
  std::optional<DropTarget> dropTarget_;
};

}  // namespace ui
