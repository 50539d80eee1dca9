#pragma once

// The round share button of a community head: the share glyph on a 36-point circle whose edge
// turns brand while the pointer is over it. Its label is its tooltip and its name.
//
//   MVWideCommunityShare{.label = "Share this community", .action = share}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideCommunityShare {
  std::string label;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
