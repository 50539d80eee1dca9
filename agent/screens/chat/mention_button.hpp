#pragma once

// The small round "at" button at the end of a person's row that mentions them in the chat:
// a 36-point disc in a 44-point square that takes the presses. Its label is read, not drawn.
//
//   MVMentionButton{.label = "Mention Ada", .action = mentionAda}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVMentionButton {
  std::string label{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
