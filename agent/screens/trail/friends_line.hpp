#pragma once

// One sentence about friends on a dark card with sparkles, the same in both appearances; read
// as one element.
//
//   MVFriendsLine{.text = "Ana and Ben walked with you this week."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVFriendsLine {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
