#pragma once

// The pill that tells a chat who is typing: up to three overlapping faces (the third a "+"
// count past three people) and three pulsing dots. It smooths the caller's jittery list (see
// typing_flow.hpp) and takes no presses; its spoken label is the caller's wording of the people
// it draws.
//
//   MVChatTypingNotch{.typists = typing,
//                     .label = [&](const auto& people) { return words.typing(people); }}

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/chat/typing_flow.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatTypingNotch {
  std::vector<MVChatTypist> typists;  // who types now, in the caller's order
  std::function<std::string(const std::vector<MVChatTypist>&)> label;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
