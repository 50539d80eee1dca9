#pragma once

// The kit's horizontal progress bar: a capsule track with a filled capsule growing from
// the leading edge, as wide as offered and `height` thick.
//
//   MVProgressBar(0.4, MVColor::leaf, 10)
//       .accessibilityLabel("Today's goal")   // the bar says its value, callers its name
//
// Any progress above zero shows at least a full circle of the bar's thickness; the bar
// does not animate by itself. It says its value as a whole percentage in the conventions of
// the interface language ("50 %", "50%").

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVProgressBarView {
  double value = 0;  // within 0…1
  ui::ShapeStyle fill;
  double height = 0;

  ui::View body(ui::Context& ctx) const;
};

// `value` is clamped to 0…1.
MVProgressBarView MVProgressBar(double value, ui::ShapeStyle fill, double height);

}  // namespace MarvaneDesign
