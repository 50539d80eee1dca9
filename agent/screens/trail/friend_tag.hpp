#pragma once

// The one-line capsule label under a group of friends on a stone; silent, cut at its tail.
//
//   MVFriendTag{.text = "Ana and 2 more"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendTag {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
