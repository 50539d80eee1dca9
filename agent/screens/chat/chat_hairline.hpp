#pragma once

// The chat cards' divider: one point high, as wide as offered, in the hairline colour.
//
//   ui::VStack({.spacing = 0}, {quickRow, ui::View(MVChatHairline{}), list})

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatHairline {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
