#pragma once

// The pinned-message bar over the room: one to three bars that count the pinned messages, a
// heading and a one-line preview of the pinned message, and its picture (or "+N" for the
// further pinned messages), on the chat's glass pane. A press opens the pinned messages.
//
//   MVChatPinned{.count = 3, .title = "Pinned message", .line = "Welcome, all",
//                .thumb = MVChatThumb::Photo{url}, .hint = ChatWords::openPinned(table),
//                .action = openPinned}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatPinned {
  std::int64_t count = 1;
  std::string title{};  // shown as given; wraps
  std::string line{};   // one line
  std::optional<MVChatThumb::Value> thumb{};
  std::string hint{};  // read out: what a press does
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;

  // How many count bars show: one to three.
  static int bars(std::int64_t count);
};

}  // namespace MarvaneChat
