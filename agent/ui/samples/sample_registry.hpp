#pragma once

// Every registered sample view, room by room in the order the rooms are configured. The
// definition is generated at configure time (cmake/screen_room.cmake) from the rooms'
// marvane_samples calls, in the library agent_sample_registry: adding a room's samples needs no
// edit of the tools that show them.
//
//   for (const auto& sample : ui::samples::registeredSamples()) std::cout << sample.name;

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> registeredSamples();

}  // namespace ui::samples
