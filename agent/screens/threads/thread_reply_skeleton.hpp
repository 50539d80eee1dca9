#pragma once

// What stands in a thread's reply column while its replies load: three grey placeholder
// replies, the second a level deeper, under the kit's loading shimmer. The wide layout shows
// it only after a quarter second. Read as one element, "Loading".
//
//   MVThreadReplySkeleton{}

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadReplySkeleton {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
