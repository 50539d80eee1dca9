#pragma once

// The hero card at the top of the wide garden page: an eyebrow, the garden's big figure with
// its unit, a line under it, and at the right the caller's picture standing on a hill.
//
//   MVWideGardenHero{.eyebrow = "My garden", .total = "128", .unit = "days", .line = "...",
//                    .description = "128 days in my garden", .stage = ui::View(MVPlant{...})}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

// The wide garden page's measures, shared by its hero and its shelf.
struct MVWideGardenMetrics {
  static constexpr double heroHeight = 224;
  static constexpr double cornerRadius = 26;
  static constexpr double plantWidth = 88;
  static constexpr double columnMinWidth = 104;
  static constexpr double pageMinWidth = 320;  // published with the others; read by no view here
};

struct MVWideGardenHero {
  std::string eyebrow;
  std::string total;  // shown as given, never cut
  std::string unit;
  std::string line;
  std::string description;  // read for the whole text block
  ui::View stage;           // the picture at the right, with its own accessibility

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
