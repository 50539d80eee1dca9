/*
 * Stacks the mark over an accent square of the given side, and gives an empty view when the side
 * is zero, negative or not finite.
 */
#include "agent/screens/chat/marvane_mark_tile.hpp"

#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/screens/chat/marvane_mark.hpp"

namespace MarvaneChat {

namespace {
constexpr double kMarkTileShare = 0.6;
}  // namespace

ui::View MVMarvaneMarkTile::body(ui::Context&) const {
  if (!std::isfinite(side) || !(side > 0)) return ui::EmptyView();
  // Side 300 gives the mark a 180-point square, side 40 one of 24.
  const double mark = kMarkTileShare * side;
  return ui::ZStack(ui::Alignment::center(),
                    {ui::fill(ui::Rectangle(), MarvaneDesign::MVChatColor::accent),
                     mvMarvaneMark(marvaneMarkColors()).frame(mark, mark)})
      .frame(side, side)
      .accessibilityHidden();
}

}  // namespace MarvaneChat
