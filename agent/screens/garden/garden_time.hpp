#pragma once

// The garden's clocks count milliseconds (the pot sheet's and the meadow's as doubles, the
// coin toss's as whole numbers); the house's motion clock counts seconds. A caller converts
// once, here, where it reads the clock:
//
//   MVPotPlot{..., .time = gardenMilliseconds(clock.now() - opened)}
//   MVCoinTossLayer{.t = gardenWholeMilliseconds(clock.now()), ...}

#include <cstdint>

namespace MarvaneGarden {

// Seconds as milliseconds; a time that is no number reads as 0.
double gardenMilliseconds(double seconds);
// The same rounded to whole milliseconds (halves away from zero), held within the range of
// the toss's times.
std::int64_t gardenWholeMilliseconds(double seconds);

}  // namespace MarvaneGarden
