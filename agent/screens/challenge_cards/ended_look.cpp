/*
 * Maps each look to the face, lip and number colours of its stone. Callers take an empty result as
 * the sign to draw no stone at all.
 */
#include "agent/screens/challenge_cards/ended_look.hpp"

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

std::optional<MVEndedStoneColors> endedStoneColors(MVEndedLook look) {
  switch (look) {
    case MVEndedLook::clean:
      return MVEndedStoneColors{MVPalette::leaf500, MVPalette::leaf600, ui::Color::white()};
    case MVEndedLook::best:
      return MVEndedStoneColors{MVPalette::sun500, MVPalette::sun600, MVPalette::ink900};
    case MVEndedLook::seed:
      return MVEndedStoneColors{MVChallengeInk::seedFace, MVColor::bronze, MVColor::sunInk};
    case MVEndedLook::missed:
      return MVEndedStoneColors{MVChallengeInk::stoneFace, MVChallengeInk::stoneLip,
                                MVColor::muted};
    // Leaves the switch for the shared empty return, which also covers a value outside the enum.
    // With no default label, a compiler can warn when a new look is not handled here.
    case MVEndedLook::outside:
      break;
  }
  return std::nullopt;
}

}  // namespace MarvaneChallengeCards
