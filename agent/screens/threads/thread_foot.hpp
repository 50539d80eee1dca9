#pragma once

// The foot a thread page's bottom bar wears, so the reply bar and the locked bar both read as
// the page's foot: 8 points round the bar, the full width, and a nearly opaque ground that runs
// under the bottom safe area with a hairline along its top.
//
//   MVThreadFoot{}(bar)

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadFoot {
  ui::View operator()(ui::View bar) const;
};

}  // namespace MarvaneThreads
