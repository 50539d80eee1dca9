#include "agent/kit/setup/internal/wide_controls.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneDesign::setup_internal {

// Still dots and a plain underlined-free link until the wide controls are at hand.
ui::View busyDots(double size) {
  const auto dot = [size] { return ui::fill(ui::Circle(), MVColor::brand).frame(size, size); };
  return ui::HStack({.spacing = 0.6 * size}, {dot(), dot().opacity(0.35), dot().opacity(0.35)})
      .accessibilityHidden();
}

ui::ButtonStyle linkStyle() {
  return [](const ui::ButtonConfiguration& c) {
    return c.label.font(ui::Font::custom("Nunito-Black", 15, ui::TextStyle::callout))
        .foregroundStyle(MVColor::ink)
        .opacity(c.isPressed ? 0.6 : 1)
        .padding(ui::Edges::vertical(), 6)
        .contentShape(ui::Rectangle());
  };
}

}  // namespace MarvaneDesign::setup_internal
