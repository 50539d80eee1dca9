/*
 * Builds a leaderboard row from three fixed parts and one that stretches. The body puts the rank,
 * face, texts and streak side by side, and a helper stacks the name and the optional line. Only
 * that text block takes the spare width, so streaks end at the same edge in each row.
 */
#include "agent/screens/community/streak_board_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

ui::View boardRowTexts(const MVBoardRow& row) {
  std::vector<ui::View> lines{ui::Text(row.name)
                                  .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
                                  .foregroundStyle(row.you ? MVColor::ink : MVColor::text)
                                  .lineLimit(1)};
  // Tests presence, not content: an empty string still adds a second line, so a caller with
  // nothing to say leaves it unset.
  if (row.line)
    lines.push_back(ui::Text(*row.line)
                        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                    std::move(lines))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

}  // namespace

// The rank has a fixed width of 32, so one digit or two, faces start at the same x, 32 + 10 = 42
// points in.
ui::View MVBoardRow::body(ui::Context&) const {
  return ui::HStack({.spacing = 10},
                    {ui::Text(std::to_string(rank))
                         .font(mvFont(MVFace::fredokaSemiBold, 17, ui::TextStyle::body))
                         .monospacedDigit()
                         .foregroundStyle(MVColor::text3)
                         .frame(32, std::nullopt),
                     face, boardRowTexts(*this),
                     ui::Text(days)
                         .font(mvFont(MVFace::fredokaSemiBold, 16, ui::TextStyle::body))
                         .monospacedDigit()
                         .foregroundStyle(MVColor::leafInk)
                         .lineLimit(1)})
      .padding(ui::Edges::vertical(), 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneCommunity
