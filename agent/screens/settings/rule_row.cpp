/*
 * Builds one line of a rule list from the caller's words: symbol tile, title over status, bin and
 * switch. The small builders read the row and keep nothing, so two things lead back to the caller:
 * the switch through its binding and the bin through its callback.
 */
#include "agent/screens/settings/rule_row.hpp"

#include <utility>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The row's own measures: the status sits just under the title, and the row keeps a
// steady height however short its texts.
constexpr double kLineGap = 2;
// A floor, not a fixed height: a wrapped status can push the row taller. With kInset above and
// below, a row takes at least 52 + 2 * 10 = 72 points.
constexpr double kMinHeight = 52;
constexpr double kInset = 10;

ui::Color statusInk(MVRuleRow::Tone tone) {
  // On and paused share the quiet ink, so only the words and the switch tell them apart.
  return tone == MVRuleRow::Tone::waiting ? MVColor::sunInk : MVColor::text2;
}

ui::View tile(const MVRuleRow& row) {
  return MVIconTile{
      .systemName = row.glyph, .hue = MVIconTile::Hue::sky, .look = MVIconTile::Look::tint};
}

// The title and its status, read as one element.
ui::View texts(const MVRuleRow& row) {
  // The title is held to one line, and the endless width pushes the bin and switch to the far
  // edge.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kLineGap},
                    {mvTextStyle(ui::Text(row.title), MVTextStyle::subtitle)
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .truncationMode(ui::TruncationMode::middle),
                     mvTextStyle(ui::Text(row.line), MVTextStyle::caption)
                         .foregroundStyle(statusInk(row.tone))
                         .fixedSize({.horizontal = false, .vertical = true})})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View removeKey(const MVRuleRow& row) {
  // The symbol carries no words, so the spoken name comes from removeLabel.
  return ui::Button(ui::Symbol("trash")
                        .font(mvSystemFont(17, ui::FontWeight::semibold))
                        .foregroundStyle(MVColor::text2)
                        .frame(mvMinTouch, mvMinTouch)
                        .contentShape(ui::Rectangle()),
                    row.onRemove)
      .buttonStyle(sheets::plainPress)
      .accessibilityLabel(row.removeLabel);
}

}  // namespace

ui::View MVRuleRow::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = MVSpace::s},
                    {tile(*this), texts(*this), removeKey(*this), MVSwitch(switchLabel, isOn)})
      .frame({.minHeight = kMinHeight})
      .padding(ui::Edges::vertical(), kInset);
}

}  // namespace MarvaneSettings
