// Modifiers through which views take input (pointer, focus and keys) and present menus,
// tooltips and popovers: each wraps its content in a node carrying one kind of handler,
// which the input router finds around the view under the pointer or in focus.

#include <algorithm>
#include <cmath>

#include "agent/ui/drops.hpp"
#include "agent/ui/event_monitor.hpp"
#include "agent/ui/internal/modifier_impl.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/presentation.hpp"

namespace ui {

namespace {

class InputNode final : public ModifierNode {
 public:
  InputNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, InputHandlers h)
      : ModifierNode(id, std::move(env), std::move(c)), h_(std::move(h)) {}
  // Disabled views take no input.
  const InputHandlers* input() const override { return env().isEnabled ? &h_ : nullptr; }
  std::function<void()> tapAction() const override { return env().isEnabled ? h_.tap : nullptr; }
  const char* kind() const override { return "input"; }

 private:
  InputHandlers h_;
};

// Carries a keyboard shortcut, kept while the view is disabled: the key then reaches a
// control that runs nothing, rather than going on to another handler.
class ShortcutNode final : public ModifierNode {
 public:
  ShortcutNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, KeyPress keys)
      : ModifierNode(id, std::move(env), std::move(c)), h_{.shortcut = std::move(keys)} {}
  const InputHandlers* input() const override { return &h_; }
  const char* kind() const override { return "keyboardShortcut"; }

 private:
  InputHandlers h_;
};

class PopoverNode final : public ModifierNode {
 public:
  PopoverNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c, Binding<bool> shown,
              View content)
      : ModifierNode(id, std::move(env), std::move(c)),
        shown_(std::move(shown)),
        content_(std::move(content)) {}
  std::optional<Presentation> presentation() const override {
    if (!shown_.get()) return std::nullopt;
    return Presentation{frame_, content_, shown_};
  }
  const char* kind() const override { return "popover"; }

 private:
  Binding<bool> shown_;
  View content_;
};

View withInput(const View& v, InputHandlers h) {
  return internal::wrapWith<InputNode>(v, std::move(h));
}

ViewModifier inputModifier(InputHandlers h) {
  return internal::wrappingWith<InputNode>(std::move(h));
}

}  // namespace

View View::onHover(std::function<void(bool)> f) const { return withInput(*this, {.hover = f}); }
View View::onTapGesture(std::function<void()> f) const { return withInput(*this, {.tap = f}); }
View View::gesture(DragGesture drag) const { return withInput(*this, {.drag = drag}); }
View View::onLongPressGesture(LongPressGesture press) const {
  return withInput(*this, {.longPress = press});
}

ViewModifier focusable(bool focusable) {
  if (!focusable) return ViewModifier([](const View& v) { return v; });
  return inputModifier({.focusable = true});
}
ViewModifier onKeyPress(std::function<bool(const KeyPress&)> f) {
  return inputModifier({.keyPress = std::move(f)});
}
ViewModifier onKeyPress(std::vector<std::string> keys, KeyPhases phases,
                        std::function<bool(const KeyPress&)> f) {
  auto named = [keys = std::move(keys), f = std::move(f)](const KeyPress& k) {
    return (keys.empty() || std::find(keys.begin(), keys.end(), k.key) != keys.end()) && f(k);
  };
  return inputModifier({.keyPress = std::move(named), .keyPhases = phases});
}
ViewModifier keyboardShortcut(KeyPress shortcut) {
  return internal::wrappingWith<ShortcutNode>(std::move(shortcut));
}
ViewModifier help(std::string tooltip) { return inputModifier({.help = std::move(tooltip)}); }
ViewModifier contextMenu(std::vector<MenuItem> items) {
  return inputModifier({.menu = std::move(items)});
}
ViewModifier popover(Binding<bool> isPresented, View content) {
  return internal::wrappingWith<PopoverNode>(std::move(isPresented), std::move(content));
}

ViewModifier onContinuousHover(std::function<void(const HoverPhase&)> f, PointerSpace space) {
  return inputModifier({.continuousHover = std::move(f), .space = space});
}
ViewModifier onContinuousHover(std::function<void(const HoverPhase&)> f, std::string namedSpace) {
  return inputModifier({.continuousHover = std::move(f), .spaceName = std::move(namedSpace)});
}
ViewModifier onTapGesture(std::function<void(Point)> f, PointerSpace space) {
  return inputModifier({.tapAt = std::move(f), .space = space});
}
ViewModifier onSecondaryClick(std::function<bool(Point)> f, PointerSpace space) {
  return inputModifier({.secondaryClick = std::move(f), .space = space});
}
ViewModifier onMiddleClick(std::function<void(Point)> f, PointerSpace space) {
  return inputModifier({.middleClick = std::move(f), .space = space});
}
ViewModifier pointerStyle(PointerStyle style) { return inputModifier({.pointerStyle = style}); }
ViewModifier magnifyGesture(MagnifyGesture gesture) {
  return inputModifier({.magnify = std::move(gesture)});
}
ViewModifier scrollDisabled(bool disabled) { return inputModifier({.scrollDisabled = disabled}); }
ViewModifier onEventMonitor(std::function<bool(const MonitoredEvent&)> f) {
  return inputModifier({.monitor = std::move(f)});
}
ViewModifier onWindowEvent(std::function<void(WindowEvent)> f) {
  return inputModifier({.windowEvent = std::move(f)});
}
ViewModifier onDrop(DropDestination destination) {
  return inputModifier({.drop = std::move(destination)});
}

PointerButton pointerButtonOf(unsigned button, bool control) {
  switch (button) {
    case 1:
      return control ? PointerButton::secondary : PointerButton::primary;
    case 3:
      return PointerButton::secondary;
    default:
      return PointerButton::other;
  }
}

const char* cursorName(PointerStyle style) {
  switch (style) {
    case PointerStyle::arrow:
      return "default";
    case PointerStyle::link:
      return "pointer";
    case PointerStyle::columnResize:
      return "col-resize";
    case PointerStyle::rowResize:
      return "row-resize";
    case PointerStyle::grabIdle:
      return "grab";
    case PointerStyle::grabActive:
      return "grabbing";
  }
  return "default";
}

double wheelMagnification(double steps) {
  return std::isfinite(steps) ? std::pow(kMagnificationPerWheelStep, -steps) : 1.0;
}

}  // namespace ui
