#pragma once

// In place of the composer for a guest who cannot write: a pane with a lock and one line
// (wrapping, centred) that the whole of answers a press.
//
//   MVChatGuestPane{.line = "Join the community to write", .action = [&] { join(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatGuestPane {
  std::string line;
  std::function<void()> action;  // after the chat's tap haptic

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
