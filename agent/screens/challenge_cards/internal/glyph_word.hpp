#pragma once

// A glyph before a word in Nunito Black at 15 on the callout's scale, one line at its own
// size, in one colour: the label of the room's small lipped keys.

#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards::internal {

struct GlyphWord {
  MarvaneDesign::MVChallengeIcon icon;
  double glyph;
  double stroke;
  double spacing;
};

inline ui::View glyphWord(const GlyphWord& g, const std::string& word, const ui::Color& color) {
  using namespace MarvaneDesign;
  return ui::HStack(
      {.spacing = g.spacing},
      {MVChallengeGlyph{.icon = g.icon, .size = g.glyph, .stroke = g.stroke, .color = color},
       mvLineBox(ui::Text(word),
                 MVLineBox::weighted(MVWeight::black, 15, std::nullopt, ui::TextStyle::callout))
           .foregroundStyle(color)
           .lineLimit(1)
           .fixedSize()});
}

}  // namespace MarvaneChallengeCards::internal
