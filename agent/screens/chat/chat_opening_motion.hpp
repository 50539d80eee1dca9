#pragma once

// What one layer of a chat room's screen wears so that the room opens like a door: it fades
// on its own timing and, unless motion is reduced, the header rises, the feed sinks and the
// foot narrows while the door is closed. It takes presses only while the door is open.
//
//   ui::View(MVChatOpeningMotion{.content = feed, .door = door, .part = MVChatOpeningPart::feed})

#include <memory>

#include "agent/screens/chat/chat_door.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatOpeningMotion {
  ui::View content{};
  std::shared_ptr<MVChatDoor> door{};
  MVChatOpeningPart part = MVChatOpeningPart::feed;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
