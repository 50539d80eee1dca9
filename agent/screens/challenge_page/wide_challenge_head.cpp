/*
 * Lays the caller's slots out in one centred row whose middle column takes the spare width, which
 * is what pushes the trailing views to the right edge. The kind line is built here from the glyph
 * and the word and sits under the caller's title. No state is kept.
 */
#include "agent/screens/challenge_page/wide_challenge_head.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

// A least height, not a fixed one, so a taller tile or title can still grow the row.
constexpr double kHeadMinHeight = 56;

// Read as the word alone: the glyph hides itself.
ui::View kindLine(const MVWideChallengeHead& head) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 6},
             {MVChallengeGlyph{
                  .icon = head.kindGlyph, .size = 13, .stroke = 2.2, .color = MVColor::text3},
              mvLineBox(ui::Text(head.kind),
                        MVLineBox::weighted(MVWeight::extraBold, 13, std::nullopt,
                                            ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::text3)
                  .lineLimit(1)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

ui::View MVWideChallengeHead::body(ui::Context&) const {
  // The trailing slot has its own stack so its spacing can be 8 while 16 separates the three
  // parts.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
             {tile,
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                         {title, kindLine(*this)})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
              ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, {trailing})})
      .frame({.minHeight = kHeadMinHeight});
}

}  // namespace MarvaneChallengePage
