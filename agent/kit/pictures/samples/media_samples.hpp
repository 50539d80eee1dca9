#pragma once

// The pictures room's sample screens, as tools/ui-look renders them: the two chat media
// review screens, the toasts, a chat holding picture, album and video bubbles, the media
// viewer over a post, and the emoji picker.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneDesign::look {

std::vector<ui::samples::SampleView> pictureSamples();

}  // namespace MarvaneDesign::look
