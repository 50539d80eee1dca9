/*
 * Sets a face beside a column of one or two texts and joins them into a single accessible row.
 */
#include "agent/screens/challenge_page/roster_list_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVRosterListRow::body(ui::Context&) const {
  std::vector<ui::View> lines{ui::Text(title)
                                  .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::callout))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(1)};
  // Without a sub the column holds the title alone, so no blank line or gap is left.
  if (sub)
    lines.push_back(ui::Text(*sub)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // The unbounded width gives the text column the room left beside the face.
  ui::View row =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
          {face, ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                            std::move(lines))
                     .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .padding(ui::Edges::vertical(), 9);
  // The rule is an overlay, so a row is equally tall with or without it.
  if (divider)
    row = row.overlay(ui::View(MVColor::lineSoft).frame(std::nullopt, 2), ui::Alignment::bottom());
  return row.accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
