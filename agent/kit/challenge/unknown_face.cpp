/*
 * Stacks the mascot on a tinted disc, lowers it and cuts the result to a circle. At size 50 the
 * mascot is 46 wide and lowered by 4.
 */
#include "agent/kit/challenge/unknown_face.hpp"

#include <cmath>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneDesign {

ui::View MVChallengeUnknownFace::body(ui::Context&) const {
  if (!std::isfinite(size) || !(size > 0)) return ui::EmptyView();
  const double width = mascotWidth(size);
  const ui::View figure =
      mascot ? mascot->frame(width, std::nullopt)
             : ui::View(MVStageFlame{.stage = MarvaneCore::EmberStage::flicker, .size = width});
  // The offset moves only the drawing, not the layout; the clip has to come after it to cut off
  // what hangs below.
  return ui::ZStack(ui::Alignment::bottom(),
                    {ui::fill(ui::Circle(), MVColor::brandTint),
                     figure.offset(0, drop(size)).accessibilityIdentifier("unknown-face.mascot")})
      .frame(size, size)
      .clipShape(ui::Circle())
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
