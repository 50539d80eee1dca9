#pragma once

// Sample pages of the protection settings components: a settings page
// built from them (rules, sleep, usage, the set-up checklist), and sheets of the rest.

#include <vector>

#include "agent/ui/samples/sample_view.hpp"

namespace MarvaneSettings {

std::vector<ui::samples::SampleView> samples();

}  // namespace MarvaneSettings
