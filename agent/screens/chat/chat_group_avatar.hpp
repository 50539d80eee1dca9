#pragma once

// A group room's round picture: its photo filling the circle, or the people symbol on the
// accent colour. Hidden from assistive technologies.
//
//   MVChatGroupAvatar{.image = room.picture, .size = 36}

#include "agent/media/bitmap.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatGroupAvatar {
  MarvaneMedia::SharedBitmap image{};
  double size = 36;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
