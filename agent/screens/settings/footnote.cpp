/*
 * Sets a symbol beside a caption in one muted colour and stretches the pair over the full width,
 * so it keeps to the leading edge.
 */
#include "agent/screens/settings/footnote.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVFootnote::body(ui::Context&) const {
  // Alignment on the first baseline keeps the symbol beside the first line when the text wraps;
  // the fixed vertical size lets the caption grow downwards instead of being cut.
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 8},
                    {ui::Symbol(systemImage)
                         .font(mvSystemFont(13, ui::FontWeight::bold))
                         .accessibilityHidden(),
                     mvTextStyle(ui::Text(text), MVTextStyle::caption)
                         .fixedSize({.horizontal = false, .vertical = true})})
      .foregroundStyle(MVColor::text3)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::horizontal(), 4);
}

}  // namespace MarvaneSettings
