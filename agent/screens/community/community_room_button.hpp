#pragma once

// The trailing content of a community chat's top bar: the room's round picture with a short
// status beside it (how many are online, a connecting notice, the faces of the people there),
// which opens the room's page. Where the status does not fit, or at the accessibility text
// sizes, the picture stands alone. Without an action it is one element, not a button.
//
//   MVCommunityRoomButton{.line = "128 online", .live = true,
//                         .label = "Community chat, 128 online", .action = openRoom}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/media/bitmap.hpp"
#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityRoomButton {
  std::optional<std::string> line{};  // none: no status
  bool working = false;               // connecting or syncing: the line sweeps while it lasts
  bool live = false;                  // people are there: a green dot before the line
  std::vector<MarvaneChat::MVChatReactor> faces{};
  MarvaneMedia::SharedBitmap picture{};  // the room's picture; none: the group placeholder
  std::string label;
  std::function<void()> action{};  // none: not a button

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
