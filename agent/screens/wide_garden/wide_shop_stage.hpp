#pragma once

// The desktop shop's stage: the chosen piece drawn large over a soft violet glow and a floor
// shadow, an optional hint under it, and the caller's dock (an MVWideShopDock, or any view)
// at its foot. The stage keeps no state; every action lives in the art and the dock.
//
//   MVWideShopStage{.hint = "Drag to turn",
//                   .art = ui::View(MascotPicture{...}),
//                   .dock = ui::View(MVWideShopDock{.title = "Straw hat", .buttons = buy})}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

// The shop's measures. `stageSpan` and `thumbSide` are for the pages that host the shop; no
// view here reads them.
struct MVWideShopMetrics {
  static constexpr double stageSpan = 430;
  static constexpr double artSide = 400;  // the art is offered at most this square
  static constexpr double stageRadius = 26;
  static constexpr double dockHeight = 84;  // the dock's least height
  static constexpr double thumbSide = 48;   // the place tab's thumbnail side
};

struct MVWideShopStage {
  std::optional<std::string> hint;  // one line under the art; no room kept without it
  ui::View art;
  ui::View dock;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
