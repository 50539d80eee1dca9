#pragma once

// The sample trail: twenty rows in two chapters, with bands, friends on today's stone and an
// invite on another, the mascot's bubble, readings, a best day's flag and every kind of stone.

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail::trailSamples {

inline constexpr double kTrailColumnWidth = 390;

ui::View trailColumn();
// The column's height at its width.
double trailColumnHeight();

}  // namespace MarvaneTrail::trailSamples
