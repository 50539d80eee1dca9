#pragma once

// The breathing of a placeholder while what it stands for loads: its opacity swings from 1 to
// 0.45 and back every 1.8 seconds once it is shown, and rests at 0.7 with reduce motion. The
// pulse reads as one element, "Loading" in the interface language unless the caller names it.
//
//   mvLoadingPulse(rowSkeleton)                       // one element, "Loading"
//   mvLoadingPulse(chart, words.loadingUsage)         // the caller's own words
//   mvBreathing(bar)                                  // a part that breathes inside a whole

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

ui::View mvLoadingPulse(ui::View placeholder, std::optional<std::string> label = std::nullopt);

// The opacity alone, for the parts of a placeholder that reads as a whole of its own.
ui::View mvBreathing(ui::View content);

}  // namespace MarvaneDesign
