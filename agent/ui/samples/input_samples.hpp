#pragma once

// Samples of the ways views take input, each worked by the input router before its picture
// is taken: a knob held without moving, a hover marker, the pointer's look by zone, a held
// key, a tap and a secondary click, what an event monitor heard, a drop well lit by a drag
// and a magnified board.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> inputSamples();

}  // namespace ui::samples
