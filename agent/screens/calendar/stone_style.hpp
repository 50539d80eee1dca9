#pragma once

// The eight looks of a stone on the streak path, chosen from its day's mark. The path and its
// flight overlay draw stones in these looks.

#include "agent/screens/calendar/ribbon_geometry.hpp"

namespace MarvaneCalendar {

enum class MVWideStoneStyle { kept, best, seed, missed, off, ahead, today, waiting };

// Whether an ahead stone may wait for the mascot: only on the mascot's day while no day is
// today.
enum class MVStoneWaiting : bool { no, yes };

// The look of a day's stone: `today` whether kept or not, and `waiting` for an ahead day
// that waits for the mascot.
MVWideStoneStyle stoneStyle(const MVRibbonMark& mark, MVStoneWaiting waiting);

}  // namespace MarvaneCalendar
