#pragma once

// What stands in the meadow's place while its data loads: the meadow's card and size with
// three breathing bars where the header will be. The caller animates the bars through
// `breath`, which gives each bar's opacity by its index (0, 1, 2).
//
//   MVGardenMeadowWaiting{.label = "Loading the garden",
//                         .breath = [phase](int bar) { return 0.5 + 0.5 * phase(bar); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenMeadowWaiting {
  std::string label;                    // spoken for the whole card
  std::function<double(int)> breath{};  // none: the bars stand fully drawn

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
