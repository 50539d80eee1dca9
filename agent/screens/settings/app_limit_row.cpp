/*
 * Sets an app's icon, its name above its limit status, and a trailing view in one row at least 52
 * points high before padding.
 */
#include "agent/screens/settings/app_limit_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVAppLimitRow::body(ui::Context&) const {
  // The text column stretches to push `trailing` to the far edge. The rectangular shape comes
  // after the padding, so the padding and the empty space count as part of the row for touches.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {icon.frame(40, 40).accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                                {mvTextStyle(name, MVTextStyle::subtitle)
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 status})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     trailing})
      .frame({.minHeight = 52})
      .padding(ui::Edges::vertical(), 10)
      .contentShape(ui::Rectangle());
}

}  // namespace MarvaneSettings
