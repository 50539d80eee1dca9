#pragma once

// A desktop card that shows one thing with a picture: the caller's art on a soft violet glow
// at the top, a title and a line under it. Under the pointer its border turns violet and,
// unless motion is reduced, it rises 4 points over a shadow. It has no action of its own.
//
//   MVWideShowcase{.title = "Your shop", .line = "Pots and seeds for your plant",
//                  .artHeight = 140, .art = ui::View(MVPlant{...})}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideShowcaseMetrics {
  static constexpr double minimumWidth = 200;  // published with the others; read by no view here
  static constexpr double padding = 22;
  static constexpr double cornerRadius = 20;
};

struct MVWideShowcase {
  std::string title;
  std::string line;
  double artHeight = 0;                  // the art area's least height
  std::optional<double> artMaxHeight{};  // none: exactly artHeight
  ui::View art;                          // not read out

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
