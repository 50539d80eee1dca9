#pragma once

// One line of the room's message list: the user's own bubble on the trailing side, anyone
// else's behind a 48-point avatar column on the leading side. With avatar actions the avatar
// is a button: a tap opens the sender's profile, a 0.4-second press runs the hold action.
//
//   MVChatRow{.bubble = bubble, .showsAvatar = last, .maxWidth = 280,
//             .onAvatar = openProfile, .onAvatarHold = openMenu,
//             .avatar = face, .openProfileLabel = "Open profile"}

#include <functional>

#include "agent/screens/chat/chat_bubble.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatRow {
  MVChatBubble bubble;
  bool showsAvatar = true;  // drawn in the avatar column (the user's own rows have none)
  double maxWidth = 280;    // the widest the bubble may become
  // The side the row takes; the bubble's own flag is not read.
  enum class Side : bool { incoming, outgoing };
  Side side = Side::incoming;
  std::function<void()> onAvatar{};
  std::function<void()> onAvatarHold{};
  ui::View avatar{};
  std::string openProfileLabel{};  // the avatar button's label, looked up by the caller

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
