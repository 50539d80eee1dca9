/*
 * Turns a limit's tone into a colour and draws the glyph and words in it. The body asks ink for
 * the colour on each build, so the tone alone decides it and the text is never examined.
 */
#include "agent/screens/settings/app_limit_status.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

// Unset leaves the switch and shares the final return with any value outside the enum.
ui::Color MVAppLimitStatus::ink(Tone tone) {
  switch (tone) {
    case Tone::limit:
      return MVColor::sunInk;
    case Tone::blocked:
      return MVColor::coralInk;
    case Tone::allowed:
      return MVColor::skyInk;
    case Tone::open:
      return MVColor::leafInk;
    case Tone::unset:
      break;
  }
  return MVColor::text3;
}

// Only the stack is coloured, so a colour set on either child would break the match between them.
ui::View MVAppLimitStatus::body(ui::Context&) const {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
             {ui::Symbol(glyph).font(mvSystemFont(13, ui::FontWeight::bold)).accessibilityHidden(),
              mvTextStyle(ui::Text(text), MVTextStyle::label).lineLimit(1)})
      .foregroundStyle(ink(tone));
}

}  // namespace MarvaneSettings
