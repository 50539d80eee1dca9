/*
 * Builds the name block and the sentence with two helpers, arranges them with the caller's key
 * according to the page width in the environment, and puts the result on the shared wide surface.
 * Both arrangements use the same helpers, so a change to the text styles reaches both.
 */
#include "agent/screens/challenge_page/wide_join_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

ui::View joinName(const MVWideJoinCard& card) {
  std::vector<ui::View> small;
  // Added only when asked for, so without the dot the small line starts at the edge with no gap of
  // 7 before it.
  if (card.smallDot) small.push_back(ui::fill(ui::Circle(), MVColor::leaf).frame(8, 8));
  small.push_back(
      mvLineBox(ui::Text(card.small),
                MVLineBox::weighted(MVWeight::extraBold, 13, std::nullopt, ui::TextStyle::footnote))
          .foregroundStyle(MVColor::text2)
          .lineLimit(1));
  return ui::VStack(
             {.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
             {mvLineBoxFaced(ui::Text(card.big), {.size = 24, .relativeTo = ui::TextStyle::title2})
                  .foregroundStyle(MVColor::text)
                  .lineLimit(1),
              ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 7},
                         std::move(small))})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View joinSentence(const MVWideJoinCard& card) {
  return mvLineBox(ui::Text(card.line),
                   MVLineBox::weighted(MVWeight::extraBold, 15, 1.45, ui::TextStyle::body))
      .foregroundStyle(MVColor::text2);
}

}  // namespace

ui::View MVWideJoinCard::body(ui::Context& ctx) const {
  // In the row the name keeps its natural width and the sentence takes what is left, wrapping if
  // needed and pushing the key to the trailing end. The stack needs neither the divider nor these
  // width rules.
  ui::View arranged =
      ctx.environment().get<mvPageWidth>() == MVPageWidth::compact
          ? ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                       {joinName(*this), joinSentence(*this), key})
          : ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 28},
                       {joinName(*this).fixedSize(),
                        ui::View(MVColor::lineSoft).frame(1, 44).accessibilityHidden(),
                        joinSentence(*this).frame(
                            {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                        key});
  // The frame fills the width offered, so the surface spans it even when the stacked content is
  // narrower.
  return mvWideSurface(
      arranged.padding(ui::EdgeInsets{.top = 18, .leading = 24, .bottom = 18, .trailing = 22})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
      20);
}

}  // namespace MarvaneChallengePage
