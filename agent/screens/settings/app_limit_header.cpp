/*
 * Sets an app's icon beside its name and limit status, and joins them into one accessibility
 * element.
 */
#include "agent/screens/settings/app_limit_header.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVAppLimitHeader::body(ui::Context&) const {
  // The icon is hidden, so the combined element reads the name and the status. The text column
  // takes the remaining width, and a long name is held to one line.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 16},
                    {icon.frame(60, 60).accessibilityHidden(),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 4},
                                {mvTextStyle(name, MVTextStyle::title)
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 status})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
