#pragma once

// Sample pages of the choice controls, for tools/ui-look: select chips in the kit's flow (one
// chosen, one with a symbol, one too wide for a row) and segments with and without a choice.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

ui::View selectChipsInAFlow();
ui::View segments();

}  // namespace MarvaneDesign::look
