// Modifiers through which views take input: each wraps its content in a node carrying
// one kind of handler, which the input router finds around the view under the pointer.

#include "agent/ui/internal/modifier_impl.hpp"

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

}  // namespace

View View::onHover(std::function<void(bool)> f) const { return withInput(*this, {.hover = f}); }
View View::onTapGesture(std::function<void()> f) const { return withInput(*this, {.tap = f}); }
View View::gesture(DragGesture drag) const { return withInput(*this, {.drag = drag}); }
View View::onLongPressGesture(LongPressGesture press) const {
  return withInput(*this, {.longPress = press});
}
View View::focusable(bool focusable) const {
  return focusable ? withInput(*this, {.focusable = true}) : *this;
}
View View::onKeyPress(std::function<bool(const KeyPress&)> f) const {
  return withInput(*this, {.keyPress = f});
}
View View::keyboardShortcut(KeyPress shortcut) const {
  return withInput(*this, {.shortcut = shortcut});
}
View View::help(std::string tooltip) const {
  return withInput(*this, {.help = std::move(tooltip)});
}
View View::contextMenu(std::vector<MenuItem> items) const {
  return withInput(*this, {.menu = std::move(items)});
}
View View::popover(Binding<bool> isPresented, View content) const {
  return internal::wrapWith<PopoverNode>(*this, isPresented, content);
}

}  // namespace ui
