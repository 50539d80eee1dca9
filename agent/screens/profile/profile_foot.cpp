/*
 * Sets a small shield beside a centred note, both in one muted colour, with the shield hidden from
 * accessibility so that just the text is read. Top alignment keeps the shield by the first line
 * when the note wraps.
 */
#include "agent/screens/profile/profile_foot.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kFootShield = 14;
constexpr double kFootText = 13;
constexpr double kFootGap = 8;
// The inset goes outside the full-width frame, so it narrows the note: offered 320, the row is
// laid out in 296.
constexpr double kFootInset = 12;
}  // namespace

ui::View MVProfileFoot::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = kFootGap},
                    {ui::Symbol("shield")
                         .font(mvSystemFont(kFootShield, ui::FontWeight::semibold))
                         .frame(16, 18)
                         .accessibilityHidden(),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoBold, kFootText, ui::TextStyle::footnote))
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .lineSpacing(3)})
      .foregroundStyle(MVColor::text3)
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::horizontal(), kFootInset);
}

}  // namespace MarvaneProfile
