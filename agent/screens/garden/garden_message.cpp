/*
 * Stacks the caller's art, a title, a line and an optional button in one column, centred in all
 * the space offered. Body decides whether there is a button and messageButton builds it, so the
 * check and the use of the optional words lie in different functions.
 */
#include "agent/screens/garden/garden_message.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/garden/internal/finite.hpp"
#include "agent/screens/garden/internal/page_text.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// Needs `button` to hold a value, which body checks before calling.
ui::View messageButton(const MVGardenMessage& m) {
  ui::View label = ui::Text(*m.button);
  if (m.systemImage) {
    // The row takes in the plain text label before it replaces it, so the words end up after the
    // symbol.
    label = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                       {ui::Symbol(*m.systemImage), label});
  }
  return ui::Button(label, m.action)
      .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::large, false));
}

}  // namespace

ui::View MVGardenMessage::body(ui::Context& ctx) const {
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  std::vector<ui::View> parts{
      art,
      ui::Text(title)
          .font(mvFont(face, internal::measureOr(size, 24), ui::TextStyle::title))
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::center)
          .accessibilityAddTraits(ui::AccessibilityTrait::header),
      internal::wrapping(
          internal::bodyLine(line).multilineTextAlignment(ui::TextAlignment::center))};
  // Words without an action, or an action without words, give no button, and a symbol alone shows
  // nothing.
  if (button && action) parts.push_back(messageButton(*this));
  return ui::VStack({.spacing = internal::measureOr(spacing, 12)}, std::move(parts))
      .padding({.leading = 32, .trailing = 32})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

}  // namespace MarvaneGarden
