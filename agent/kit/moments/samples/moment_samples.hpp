#pragma once

// The moments as tools/ui-look renders them: the celebration and moment pages, the stage-up
// page caught mid-burst, the update card's scenes, the after-update moment and the update
// notes, each with a drawn stand-in for the mascot.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> momentSamples();

}  // namespace MarvaneDesign::look
