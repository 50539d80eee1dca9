/*
 * Layers a stop's art over a filled circle and its ring. The art gets the token's full 112 point
 * frame, so a 64 point chest centred there has 24 points around it.
 */
#include "agent/screens/trail/stop_token.hpp"

#include "agent/kit/design/tokens/trail_colors.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVStopToken::body(ui::Context&) const {
  return ui::ZStack(
             {ui::fill(ui::Circle(), MVTrailColor::tokenFace).accessibilityIdentifier("token.face"),
              ui::strokeBorder(ui::Circle(), MVTrailColor::tokenRing, 4)
                  .accessibilityIdentifier("token.ring"),
              art.frame(side, side)})
      .frame(side, side);
}

}  // namespace MarvaneTrail
