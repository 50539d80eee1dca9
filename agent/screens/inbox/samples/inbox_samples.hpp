#pragma once

// Sample views of the inbox components: the inbox card, its skeleton, a row swiped part way,
// the help pieces and the typed-words confirmation.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneInbox {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneInbox
