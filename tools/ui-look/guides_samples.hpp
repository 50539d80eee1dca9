#pragma once

// The browser pages as ui-look renders them: the browsers page with a board that needs a few
// things, and the Safari page part way through its checklist.

#include <vector>

#include "agent/ui/samples/sample_card.hpp"

namespace ui_look {

std::vector<ui::samples::SampleView> guidesSamples();

}  // namespace ui_look
