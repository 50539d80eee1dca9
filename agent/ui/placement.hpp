#pragma once

// Placing a view at a point of its parent's space rather than where its parent's layout
// would put it:
//
//   ui::Circle().frame(12, 12).modifier(ui::position({40, 30}))   // centred on (40, 30)
//
// The modified view takes all the space it is offered (10 points along an axis offered
// nothing definite); its content is offered the same and centred on the point, measured
// from the top leading corner of that space (from the right edge in right-to-left layouts).

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {

ViewModifier position(Point centre);

}  // namespace ui
