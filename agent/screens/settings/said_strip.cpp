/*
 * Draws a tinted rounded strip with a white check on a green disc beside the caller's line, read
 * out as one element.
 */
#include "agent/screens/settings/said_strip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVSaidStrip::body(ui::Context&) const {
  // The check is hidden from assistive tools, so the combined element speaks just the line. The
  // text's frame takes the spare width, which stretches the tint across; the disc and padding give
  // at least 28 + 2 * 12 = 52 points of height.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::Symbol("checkmark")
                         .font(mvSystemFont(13, ui::FontWeight::black))
                         .foregroundStyle(ui::Color::white())
                         .frame(28, 28)
                         .background(ui::fill(ui::Circle(), MVColor::leaf))
                         .accessibilityHidden(),
                     ui::Text(line)
                         .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::body))
                         .foregroundStyle(MVColor::leafInk)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(20), MVColor::leafTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
