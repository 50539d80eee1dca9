/*
 * Lays out one used item as an icon beside two lines: name and time above, a share bar below. The
 * fraction passes through usageBarValue, so a share outside 0 to 1 still gives a drawable bar. The
 * row is read as one element, with the icon left out because the name already says what it shows.
 */
#include "agent/screens/settings/usage_row.hpp"

#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/settings/usage_fraction.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

// The name takes the free width and is held to one line, while the time keeps its own size, so a
// long name gives way before the time does. Monospaced digits keep times steady in width.
ui::View MVUsageRow::body(ui::Context&) const {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
             {icon.frame(40, 40).accessibilityHidden(),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                         {ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                                      .spacing = 12},
                                     {mvTextStyle(name, MVTextStyle::label)
                                          .foregroundStyle(MVColor::text)
                                          .lineLimit(1)
                                          .frame({.maxWidth = ui::infinity,
                                                  .alignment = ui::Alignment::leading()}),
                                      mvTextStyle(ui::Text(time), MVTextStyle::caption)
                                          .foregroundStyle(MVColor::text2)
                                          .monospacedDigit()
                                          .fixedSize()}),
                          MVProgressBar(usageBarValue(fraction), MVColor::brand, 6)})})
      .padding(ui::Edges::vertical(), 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
