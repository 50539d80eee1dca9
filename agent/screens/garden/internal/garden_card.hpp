#pragma once

// The green card the garden hero and its waiting form share: the content at the top leading
// corner with room for the mascot at the trailing edge, hills along the bottom, the mascot in
// the bottom-trailing corner, clipped and edged as the garden's cards are.

#include "agent/ui/view.hpp"

namespace MarvaneGarden::internal {

ui::View gardenCard(ui::Context& ctx, ui::View content, ui::View mascot);

}  // namespace MarvaneGarden::internal
