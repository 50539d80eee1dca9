#pragma once

// The divider that names the day of the messages after it: a small pill in the middle of the
// whole width, read out as a header.
//
//   MVChatDay{.label = "Yesterday"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatDay {
  std::string label;  // shown as given
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
