/*
 * Pads the caller's content by 18, stretches it to the full width with leading alignment, and
 * fills a rounded rectangle behind it.
 */
#include "agent/screens/settings/dawn_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/settings_colors.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVDawnCard::body(ui::Context&) const {
  return content.padding(18)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(28), MVColor::dawn));
}

}  // namespace MarvaneSettings
