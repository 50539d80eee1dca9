#pragma once

// The muted line that stands where a removed reply was, at the reply's depth in the tree.
//
//   MVThreadRemovedReply{.depth = 1, .text = "This reply was removed"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadRemovedReply {
  int depth = 0;
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
