#pragma once

// The fade and rise of a pot sheet's texts: from `start` (milliseconds since the sheet
// appeared) the view comes in from clear and 8 points low, in place 380 ms later.
//
//   ui::Text(title).modifier(mvSheetRise(ms, MVPotSheetTimes::stepsStart))

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

ui::ViewModifier mvSheetRise(double time, double start);

}  // namespace MarvaneGarden
