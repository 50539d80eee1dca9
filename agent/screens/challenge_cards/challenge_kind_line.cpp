/*
 * Lays out a glyph and a single line of text in one shared colour, with the glyph chosen by
 * whether the challenge is public.
 */
#include "agent/screens/challenge_cards/challenge_kind_line.hpp"

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kKindGlyph = 14;
constexpr double kKindGlyphStroke = 2.6;
constexpr double kKindSize = 13;
constexpr double kKindSpacing = 4;

}  // namespace

// The icon follows isPublic alone and the text is not compared with it, so the caller must keep
// the two in step or a lock could stand before the words of a public challenge.
ui::View MVChallengeKindLine::body(ui::Context&) const {
  return ui::HStack(
      {.spacing = kKindSpacing},
      {MVChallengeGlyph{.icon = isPublic ? MVChallengeIcon::globe : MVChallengeIcon::lock,
                        .size = kKindGlyph,
                        .stroke = kKindGlyphStroke,
                        .color = MVColor::text3},
       mvLineBox(ui::Text(text), MVLineBox::weighted(MVWeight::extraBold, kKindSize, std::nullopt,
                                                     ui::TextStyle::footnote))
           .foregroundStyle(MVColor::text3)
           .lineLimit(1)});
}

}  // namespace MarvaneChallengeCards
