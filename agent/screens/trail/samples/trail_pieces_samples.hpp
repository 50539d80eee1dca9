#pragma once

// Sample pages of the trail's pieces beside the trail itself: the stop sheet, the daily strip in
// its looks, the chapter pieces, the friend pieces and the stones of every kind.

#include "agent/ui/view.hpp"

namespace MarvaneTrail::trailSamples {

ui::View stopSheet();
ui::View stopSheetWithoutRewards();
ui::View dailyStrips();
ui::View chapterPieces();
ui::View friendPieces();
ui::View stones();

}  // namespace MarvaneTrail::trailSamples
