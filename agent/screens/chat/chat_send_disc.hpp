#pragma once

// The composer's round send button: a paper plane on the chat's strong button colour, or a
// small spinner while a send runs. The disc is 32 points across; its target is 48 by 56.
//
//   MVChatSendDisc{.label = sendLabel, .sending = sending, .action = onSend}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatSendDisc {
  std::string label;  // its spoken name
  bool sending = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
