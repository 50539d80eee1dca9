#pragma once

// Sample pictures for tools/ui-look: a drawn photo in fit and fill frames, and ThumbHash
// placeholders at the sizes the media bubbles use.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace ui::samples {

std::vector<SampleView> imageSamples();

}  // namespace ui::samples
