#pragma once

// Sample views of the me and profile components: the cropper's darkroom, zoom row and previews,
// and the profile page's tiles.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneProfile {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneProfile
