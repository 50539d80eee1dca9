#pragma once

// The panel at the foot of the shop's stage: an optional eyebrow, the piece's title in the
// display face, an optional line, and the caller's buttons stacked at the trailing side. The
// three texts read as one element; the buttons stay elements of their own. A new title moves
// the whole dock to its new layout with the snappy spring.
//
//   MVWideShopDock{.eyebrow = "Hats", .title = "Straw hat", .line = "Worn on sunny days",
//                  .buttons = ui::View(MVButton{...})}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideShopDock {
  std::optional<std::string> eyebrow;
  std::string title;                // at most two lines
  std::optional<std::string> line;  // at most three lines, never squeezed
  ui::View buttons;                 // at their natural size

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
