#pragma once

// Sample pages of the pieces that stand for people and notes, for tools/ui-look: the six face
// discs at three sizes and callouts of each hue, one with an action.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::look {

ui::View personFaces();
ui::View callouts();

}  // namespace MarvaneDesign::look
