#pragma once

// Up to three overlapping faces of a room's members, each ringed in the bar's colour so that
// it stands apart from the one under it; the rest are neither shown nor counted. Hidden from
// assistive technologies.
//
//   MVChatFacePile{.faces = members}

#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatFacePile {
  std::vector<MVChatReactor> faces{};
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
