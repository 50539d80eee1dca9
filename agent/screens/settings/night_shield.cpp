/*
 * Stacks the caller's art, title and line between two spacers, with the buttons below them, on a
 * dark background that fills the space offered. It cannot hide itself: closing is up to onClose.
 */
#include "agent/screens/settings/night_shield.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVNightShield::body(ui::Context&) const {
  // The spacers on both sides hold the art and text in the middle and push the buttons to the
  // bottom, so the order of this list is the layout.
  std::vector<ui::View> parts{
      ui::Spacer(32),
      art,
      mvTextStyle(ui::Text(title), MVTextStyle::headline)
          .foregroundStyle(ui::Color::white())
          .multilineTextAlignment(ui::TextAlignment::center),
      mvTextStyle(ui::Text(line), MVTextStyle::bodyLarge)
          .foregroundStyle(MVColor::night300)
          .multilineTextAlignment(ui::TextAlignment::center),
      ui::Spacer(32),
      ui::Button(ui::Text(primary), onClose)
          .buttonStyle(mv(MVButtonVariant::nightPrimary, MVButtonStyle::Size::large, true))};
  // Both buttons run the same callback, so onClose cannot tell which one was pressed.
  if (secondary)
    parts.push_back(
        ui::Button(ui::Text(*secondary), onClose)
            .buttonStyle(mv(MVButtonVariant::nightGhost, MVButtonStyle::Size::medium, true)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 12},
                    std::move(parts))
      .padding(24)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MVColor::night950));
}

}  // namespace MarvaneSettings
