/*
 * Lays out an item's title beside a mark whose form depends on which alternative the variant
 * holds. The featured flag changes the row's padding, background and mark, and allows a second
 * line. What is drawn and what is spoken are separate: accessibility gets only the title and the
 * caller's spoken text.
 */
#include "agent/screens/settings/coverage_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

ui::View caption(const std::string& text, ui::Color ink) {
  return mvTextStyle(ui::Text(text), MVTextStyle::caption).foregroundStyle(ink);
}

// A covered item keeps its checkmark when protection is off and only loses the colour. The final
// std::get relies on the two tests before it having ruled out the other alternatives.
ui::View markView(const MVCoverageRow::Mark& mark, bool featured) {
  if (const auto* covered = std::get_if<MVCoverageRow::Covered>(&mark))
    return ui::Symbol("checkmark")
        .font(mvSystemFont(14, ui::FontWeight::heavy))
        .foregroundStyle(covered->on ? MVColor::leafInk : MVColor::disabled);
  if (const auto* unavailable = std::get_if<MVCoverageRow::Unavailable>(&mark))
    return caption(unavailable->reason, MVColor::text3);
  const auto& word = std::get<MVCoverageRow::Opens>(mark).word;
  if (!featured) return caption(word, MVColor::ink);
  return caption(word, MVColor::onBrand)
      .padding({.top = 4, .leading = 12, .bottom = 4, .trailing = 12})
      .background(ui::fill(ui::Capsule(), MVColor::brand));
}

}  // namespace

ui::View MVCoverageRow::body(ui::Context&) const {
  const bool dimmed = std::holds_alternative<Unavailable>(mark);
  std::vector<ui::View> texts{mvTextStyle(ui::Text(title), MVTextStyle::label)
                                  .foregroundStyle(dimmed ? MVColor::text3 : MVColor::text)};
  if (featured && line) texts.push_back(caption(*line, MVColor::text2));
  std::vector<ui::View> row{
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(texts))
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      markView(mark, featured)};
  // The chevron follows its own flag, not the Opens mark, so the caller must set both for them to
  // agree.
  if (opens) row.push_back(MVChevron());

  ui::View v =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12}, std::move(row))
          .padding(ui::Edges::vertical(), featured ? 12 : 8)
          .padding(ui::Edges::horizontal(), 4)
          .frame({.minHeight = 44});
  // The negative padding widens the tint by 8 on each side without moving the text, leaving 8 + 4
  // = 12 between its edge and the title. The 4 added afterwards stays outside the tint, as space
  // above and below.
  if (featured)
    v = v.background(ui::fill(ui::RoundedRectangle(14), MVColor::brandTint)
                         .padding(ui::Edges::horizontal(), -8))
            .padding(ui::Edges::vertical(), 4);
  if (!featured && !last) v = v.overlay(MVRowDivider(), ui::Alignment::bottom());
  // Ignoring the children drops the second line and the mark's words from accessibility, so
  // whatever should be heard of them must be in spoken.
  return v.contentShape(ui::Rectangle())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(title)
      .accessibilityValue(spoken);
}

}  // namespace MarvaneSettings
