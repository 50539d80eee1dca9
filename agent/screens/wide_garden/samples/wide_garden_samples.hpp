#pragma once

// Sample pages of the wide garden: the everyone field with nine beds, with and without the
// lens over it, and its placeholder; the fact cards beside it; the podium; the crowd card and
// the share bar; the wide garden hero; the showcase card; the profile hero, loaded and loading.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneWideGarden {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneWideGarden
