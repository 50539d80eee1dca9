#pragma once

// The wide controls the set-up views draw with: the busy dots and the text-link button
// style. One place names them, so the set-up views read the same whichever way they are
// provided.

#include "agent/ui/view.hpp"

namespace MarvaneDesign::setup_internal {

// Three brand dots `size` across, 0.6 × `size` apart; hidden from accessibility.
ui::View busyDots(double size);

// A button's label drawn as a text link.
ui::ButtonStyle linkStyle();

}  // namespace MarvaneDesign::setup_internal
