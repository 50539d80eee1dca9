#include "agent/ui/menu_button.hpp"

#include "agent/ui/internal/modifier_impl.hpp"

namespace ui {

namespace {

// Holds the menu the input router opens when the button inside is pressed, and takes focus
// for the keys that press it.
class MenuButtonNode final : public ModifierNode {
 public:
  MenuButtonNode(internal::Identity id, EnvPtr env, std::unique_ptr<Node> c,
                 std::vector<MenuItem> items)
      : ModifierNode(id, std::move(env), std::move(c)),
        h_{.focusable = true, .menu = std::move(items), .menuOnPress = true} {}
  const InputHandlers* input() const override { return env().isEnabled ? &h_ : nullptr; }
  // A control itself, so that Return and space on it while it has focus press it.
  std::function<void()> tapAction() const override {
    return env().isEnabled ? std::function<void()>([] {}) : nullptr;
  }
  const char* kind() const override { return "menuButton"; }

 private:
  InputHandlers h_;
};

}  // namespace

View MenuButton(View label, std::vector<MenuItem> items) {
  // The button is pressed as any is (its look, focus and keys); the router then opens the
  // menu instead of running its action.
  return internal::wrapWith<MenuButtonNode>(Button(std::move(label), [] {}), std::move(items));
}

}  // namespace ui
