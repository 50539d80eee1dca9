#pragma once

// The look every button of a desktop post's action row wears: a capsule 34 points high (a
// 34-point circle when `round`), on the surface with a hairline edge, tinted when `on`, its edge
// in brand while the pointer is over it, dimmed while held and halved while disabled. A press
// ticks once as it begins.
//
//   ui::Button(face, perform).buttonStyle(MVWideThreadCapsuleStyle{.on = action.on})

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadCapsuleStyle {
  // A padded capsule of words, or a circle of a glyph alone.
  enum class Shape : bool { capsule, round };

  bool on = false;
  Shape shape = Shape::capsule;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneWideThreads
