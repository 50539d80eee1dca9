#pragma once

// The line under a community chat's top bar that shows the latest pinned message and opens the
// list of pinned messages: the pin, the message on one line, and the message's thumbnail or, for
// several pins, how many more there are ("+2"). Its taps reach 8 points below it.
//
//   MVChatPinnedLine{.count = 3, .title = "Pinned · 3", .who = "Marvane team",
//                    .line = "Welcome. Read the chat rules before you post.", .action = openPins}

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVChatPinnedLine {
  int count = 1;
  std::string title;                 // spoken first, "Pinned message"
  std::optional<std::string> who{};  // the pinned message's author, when known
  std::string line;                  // its text, or a word for its media
  std::optional<MarvaneChat::MVChatThumb::Value> thumb{};  // the media's, 24 points square
  std::function<void()> action{};

  // "Title, Who: line", or "Title, line" without an author.
  static std::string spokenLabel(const std::string& title, const std::optional<std::string>& who,
                                 const std::string& line);
  // The badge of the pins beyond the one shown; none for a single pin.
  static std::optional<std::string> moreBadge(int count);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
