#pragma once

// A ring turning around a face while its screen is busy: a well-coloured track with a brand
// arc of 130 degrees, a turn every 1.1 s. With reduce motion it stands still as a full circle.
//
//   face.overlay(MVBusyRing{.size = 96})

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVBusyRing {
  double size = 0;  // the face's diameter; the ring is 12 points wider

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
