#pragma once

// The round glass button that jumps to the newest messages: a down chevron with a badge of
// how many wait below. The badge follows the count once it is shown and on every change; with
// `rolls` a new number pushes in from the bottom when it rose (or stayed) and from the top
// when it fell. The badge comes and goes as the count leaves and reaches 0.
//
//   MVChatJump{.count = unread, .label = "Jump to newest", .rolls = true, .action = jump}

#include <cstdint>
#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatJump {
  std::int64_t count = 0;  // 0 or less: no badge
  std::string label{};     // read out
  bool rolls = true;       // changes of the number are animated
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;

  // The badge for a shown number of 1 or more, as the mention jump draws it too.
  enum class Change : bool { falling, rising };
  static ui::View badge(std::int64_t shown, Change change, bool rolls);
};

}  // namespace MarvaneChat
