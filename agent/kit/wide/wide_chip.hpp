#pragma once

// A small tag of the wide pages: a tinted icon square and a one-line label on a bordered
// surface, 38 points high. The cover shows its tag as one.
//
//   ui::View(MVWideChip{.label = "Settings lock", .systemImage = "lock.fill",
//                       .hue = MVWideHue::coral})

#include <string>

#include "agent/kit/wide/wide_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideChip {
  std::string label;
  std::string systemImage;
  MVWideHue hue = MVWideHue::brand;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
