#pragma once

// A live session's mark in a square: the gold moon for sleep mode, the coral hand and heart for
// an SOS. Silent: the banner speaks.
//
//   MVLiveGlyph{.surface = LiveSurface::sleep, .size = 15}

#include "agent/core/live_surfaces.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVLiveGlyph {
  MarvaneCore::LiveSurface surface = MarvaneCore::LiveSurface::sos;
  double size = 15;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
