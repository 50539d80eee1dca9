#pragma once

// Sample pages of the choice controls, for tools/ui-look: select chips in the kit's flow (one
// chosen, one with a symbol, one too wide for a row), segments with and without a choice, and
// the raised tiles and moon rings of the urge room.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

ui::View selectChipsInAFlow();
ui::View segments();
// Raised tiles of the tile style, flat and with a border, beside moon rings at four shares.
ui::View tilesAndRings();

}  // namespace MarvaneDesign::look
