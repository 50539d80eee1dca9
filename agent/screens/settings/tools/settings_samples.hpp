#pragma once

// Sample pages of the protection settings components for tools/ui-look: a settings page
// built from them (rules, sleep, usage, the set-up checklist), and sheets of the rest.

#include <vector>

#include "agent/ui/samples/sample_card.hpp"

namespace MarvaneSettings::look {

std::vector<ui::samples::SampleView> settingsSamples();

}  // namespace MarvaneSettings::look
