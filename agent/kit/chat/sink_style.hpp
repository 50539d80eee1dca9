#pragma once

// A press style that sinks a button's label: scaled about its centre to `scale` while
// pressed, back to full size on release, both over 0.12 s on a fast-settling curve.
//
//   ui::Button(label, pick).buttonStyle(MVSinkStyle{.scale = 0.88})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSinkStyle {
  double scale = 0.9;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
  static const ui::Animation& animation();
};

}  // namespace MarvaneDesign
