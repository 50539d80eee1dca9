/*
 * Sets one word in a filled capsule 22 points high; the fixed size keeps a crowded row from
 * squeezing it, so a longer word widens the tag instead of being cut.
 */
#include "agent/screens/challenge_page/you_tag.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVYouTag::body(ui::Context&) const {
  return ui::Text(word)
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .foregroundStyle(MVColor::onBrand)
      .lineLimit(1)
      .padding(ui::Edges::horizontal(), 8)
      .frame(std::nullopt, 22)
      .background(ui::fill(ui::Capsule(), MVColor::brand))
      .fixedSize();
}

}  // namespace MarvaneChallengePage
