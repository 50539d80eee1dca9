/*
 * Draws the boxed summary: an optional section label above, then rows with hairlines between them
 * on one sunken background. The box takes any views as content and puts the rules in itself, while
 * the row and the value are separate views, so a row can end in something other than text.
 */
#include "agent/kit/wide/wide_summary.hpp"

#include "agent/kit/design/controls/status_pieces.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_tile_hue.hpp"

namespace MarvaneDesign {

ui::View MVWideSummary::body(ui::Context&) const {
  std::vector<ui::View> rows;
  // The rule goes in before every row but the first, so three rows give five views, one row gives
  // no rule and an empty list an empty box.
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (i > 0)
      rows.push_back(ui::fill(ui::Rectangle(), MVColor::hairline)
                         .frame(std::nullopt, 1)
                         .padding({.leading = MVWideSummaryMetrics::ruleInset}));
    rows.push_back(content[i]);
  }
  const ui::Shape box = ui::RoundedRectangle(16);
  std::vector<ui::View> parts;
  if (title) parts.push_back(MVSectionLabel(*title));
  parts.push_back(
      ui::VStack({.spacing = 0}, std::move(rows))
          .background(ui::fill(box, MVColor::sunken))
          .overlay(ui::strokeBorder(box, MVColor::hairline, 1).allowsHitTesting(false)));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View MVWideSummaryRow::body(ui::Context&) const {
  const MVWideTileColors c = wideTileColors(hue);
  // The side padding of 14, the square of 28 and the gap of 12 add up to ruleInset; change one and
  // the rules no longer start under the names. The value's layout priority gives it room before
  // the name, which wraps to two lines at most.
  return ui::HStack({.spacing = 12}, {ui::Symbol(systemImage)
                                          .font(mvSystemFont(13, ui::FontWeight::bold))
                                          .foregroundStyle(c.ink)
                                          .frame(28, 28)
                                          .background(ui::fill(ui::RoundedRectangle(8), c.tint))
                                          .accessibilityHidden(),
                                      mvTextStyle(ui::Text(name), MVTextStyle::label)
                                          .foregroundStyle(MVColor::text2)
                                          .lineLimit(2)
                                          .fixedSize({.horizontal = false, .vertical = true}),
                                      ui::Spacer(12), value.layoutPriority(1)})
      .padding({.leading = 14, .trailing = 14})
      .frame({.minHeight = MVWideSummaryMetrics::rowHeight})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVWideSummaryValue::body(ui::Context&) const {
  return mvTextStyle(ui::Text(text), MVTextStyle::label)
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::trailing)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneDesign
