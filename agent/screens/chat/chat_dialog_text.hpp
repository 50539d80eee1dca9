#pragma once

// A paragraph of a chat dialog, in the chat's type: 14 points on a 20-point line, or small, 13
// on 18; `emphasis` sets it in the primary colour (and, when not small, semibold).
//
//   MVChatDialogText{.text = "You can come back at any time.", .small = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatDialogText {
  std::string text{};
  bool emphasis = false;
  bool small = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
