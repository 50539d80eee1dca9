/*
 * Builds a board row by gathering its parts in order in a vector, so an absent rank leaves no gap,
 * and then dressing the finished stack. The name block takes all the slack and so pushes the run
 * to the trailing edge. The wash or the divider goes on last, over the padded row, and the whole
 * is merged into one accessibility element.
 */
#include "agent/screens/challenge_page/board_person_row.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/rank_mark.hpp"
#include "agent/screens/challenge_page/you_tag.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

ui::View personTexts(const MVBoardPersonRow& row) {
  std::vector<ui::View> nameLine{
      ui::Text(row.name)
          .font(mvFont(MVFace::nunitoBlack, 15.5, ui::TextStyle::callout))
          .foregroundStyle(MVColor::text)
          .lineLimit(1)};
  if (row.youTag) nameLine.push_back(MVYouTag{.word = *row.youTag});
  std::vector<ui::View> lines{ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(nameLine))};
  // The text may grow downwards but not sideways, so a long status wraps within the column up to
  // the line limit, which is held at 1 or more.
  if (row.status)
    lines.push_back(ui::Text(*row.status)
                        .font(mvFont(MVFace::nunitoBold, 12.5, ui::TextStyle::caption))
                        .foregroundStyle(row.statusTone)
                        .lineLimit(std::max(1, row.subLines))
                        .fixedSize({.horizontal = false, .vertical = true}));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

// Clipping comes after the overlay so that the 3-point bar on the leading edge follows the rounded
// corners.
ui::View youWash() {
  return ui::fill(ui::RoundedRectangle(14), MVChallengeInk::youWash)
      .overlay(ui::View(MVColor::brand).frame(3, std::nullopt), ui::Alignment::leading())
      .clipShape(ui::RoundedRectangle(14));
}

}  // namespace

ui::View MVBoardPersonRow::body(ui::Context&) const {
  std::vector<ui::View> parts;
  if (rank) parts.push_back(MVRankMark{.rank = *rank});
  parts.push_back(face);
  parts.push_back(personTexts(*this));
  parts.push_back(ui::Text(run)
                      .font(mvNumber(16, ui::TextStyle::callout))
                      .monospacedDigit()
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1)
                      .fixedSize());
  // Only the user's row is inset at the sides, which keeps its content clear of the wash's bar.
  ui::View row =
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 11}, std::move(parts))
          .padding(ui::Edges::vertical(), 10)
          .padding(ui::Edges::horizontal(), you ? 10 : 0)
          .frame({.minHeight = 56});
  // The wash wins: a row with both `you` and `divider` set draws no line.
  if (you)
    row = row.background(youWash());
  else if (divider)
    row = row.overlay(ui::View(MVColor::lineSoft).frame(std::nullopt, 2), ui::Alignment::top());
  return row.accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
