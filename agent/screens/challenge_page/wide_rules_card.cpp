/*
 * Turns the list of rules into a column of lines with hairlines between them and sets it on the
 * card surface. An empty list gives a card with just its padding.
 */
#include "agent/screens/challenge_page/wide_rules_card.hpp"

#include <cstddef>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// The glyph's centre sits this far above the first baseline of its rule.
constexpr double kRuleGlyphLift = 5;

// The guide moves the glyph's baseline below its centre: a glyph 18 tall reports 18 / 2 + 5 = 14
// from its top. Aligned on the first baseline, it stays beside the first line of a rule that
// wraps.
ui::View ruleLine(const MVWideRulesCard::Row& row) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 14},
             {ui::View(MVChallengeGlyph{
                           .icon = row.icon, .size = 18, .stroke = 2.2, .color = MVColor::ink})
                  .alignmentGuide(
                      ui::VerticalAlignment::firstTextBaseline(),
                      [](const ui::ViewDimensions& d) { return d.height() / 2 + kRuleGlyphLift; })
                  .accessibilityHidden(),
              mvLineBox(ui::Text(row.text),
                        MVLineBox::weighted(MVWeight::bold, 14.5, 1.45, ui::TextStyle::body))
                  .foregroundStyle(MVColor::text2)
                  .fixedSize({.horizontal = false, .vertical = true}),
              ui::Spacer(0)})
      .padding(ui::Edges::vertical(), 13);
}

}  // namespace

ui::View MVWideRulesCard::body(ui::Context&) const {
  std::vector<ui::View> entries;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The hairline goes before each rule but the first, so three rules get two hairlines and none
    // touches the card's edge.
    if (i > 0)
      entries.push_back(ui::View(MVColor::lineSoft).frame(std::nullopt, 1).accessibilityHidden());
    // Each rule's place is its identity, so equal words never share a line's state.
    entries.push_back(ruleLine(rows[i]).id(i));
  }
  // Spacing is 0 because each rule has 13 of padding above and below; with the card's own 4, the
  // first rule starts 17 from the top.
  return mvWideSurface(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                 std::move(entries))
          .padding(ui::EdgeInsets{.top = 4, .leading = 20, .bottom = 4, .trailing = 20}),
      20);
}

}  // namespace MarvaneChallengePage
