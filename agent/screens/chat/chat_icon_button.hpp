#pragma once

// The chat's round symbol button (the room header's back button, callers' trailing actions):
// a 19-point semibold symbol, turned by `rotation`, in a 40-point circle that takes the
// presses, at least 40 × 44 points. It plays no feedback itself.
//
//   MVChatIconButton{.systemImage = "arrow.left", .label = "Back", .action = back}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatIconButton {
  std::string systemImage{};
  std::string label{};  // read out
  double rotation = 0;  // radians
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
