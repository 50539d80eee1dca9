/*
 * Lays out one app as icon, name and trailing view, with the name taking the spare width so that
 * the trailing view sits at the edge.
 */
#include "agent/screens/settings/app_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

// The minimum of 44 is set before the padding, so the row is at least 64 high. The icon is hidden
// from accessibility, leaving the name to identify the app.
ui::View MVAppRow::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {icon.frame(40, 40).accessibilityHidden(),
                     mvTextStyle(name, MVTextStyle::label)
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     trailing})
      .frame({.minHeight = 44})
      .padding(ui::Edges::vertical(), 10);
}

}  // namespace MarvaneSettings
