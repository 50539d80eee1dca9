#pragma once

// The row at the top of a chat while earlier messages load: a small spinner, 44 points high
// across the whole width, read out with the caller's words.
//
//   MVChatLoadingOlder{.label = ChatWords::loadingEarlier(table)}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatLoadingOlder {
  std::string label;  // "Loading earlier messages", looked up

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
