#pragma once

// The round "at" button that jumps to the messages that mention the user, standing on a
// darker base, with a badge of how many wait. The badge starts at the count it is first
// given and follows every later change, rolling the number when `rolls` is set.
//
//   MVChatMentionJump{.count = mentions, .label = "Jump to mentions", .rolls = true,
//                     .action = jump}

#include <cstdint>
#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatMentionJump {
  std::int64_t count = 0;  // 0 or less: no badge
  std::string label{};     // read out
  bool rolls = true;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
