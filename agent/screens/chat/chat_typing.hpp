#pragma once

// The typing pill at rest, for a caller that knows only how many type: the faces it builds,
// a "+" count past three, and three still dots; no smoothing, no motion.
//
//   MVChatTyping{.count = 5, .label = "5 people are typing",
//                .face = [&](int i) { return avatar(people[i]); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatTyping {
  int count = 0;  // how many type; none below 0 is drawn
  std::string label;
  std::function<ui::View(int index)> face;  // index 0, 1 or 2

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
