#pragma once

// What stands in a thread row's place while the list loads: the byline, two title bars, the
// excerpt bars when asked, and two action capsules, breathing (phone) or shimmering (wide),
// read as one "Loading" element.
//
//   MVThreadRowSkeleton{.excerpt = true}

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadRowSkeleton {
  bool excerpt = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
