#include "agent/screens/settings/rule_row.hpp"

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVRuleRow::body(ui::Context&) const {
  ui::View texts =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                 {mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .truncationMode(ui::TruncationMode::middle),
                  mvTextStyle(ui::Text(line), MVTextStyle::caption)
                      .foregroundStyle(tone == Tone::waiting ? MVColor::sunInk : MVColor::text2)
                      .fixedSize({.horizontal = false, .vertical = true})})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  ui::View remove = ui::Button(ui::Symbol("trash")
                                   .font(mvSystemFont(17, ui::FontWeight::semibold))
                                   .foregroundStyle(MVColor::text2)
                                   .frame(44, 44)
                                   .contentShape(ui::Rectangle()),
                               onRemove)
                        .buttonStyle(sheets::plainPress)
                        .accessibilityLabel(removeLabel);
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
             {MVIconTile{
                  .systemName = glyph, .hue = MVIconTile::Hue::sky, .look = MVIconTile::Look::tint},
              std::move(texts), std::move(remove), MVSwitch(switchLabel, isOn)})
      .frame({.minHeight = 52})
      .padding(ui::Edges::vertical(), 10);
}

}  // namespace MarvaneSettings
