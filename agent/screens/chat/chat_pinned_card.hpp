#pragma once

// One pinned message in the sheet of pinned messages: its author (the team's face for the
// community's own staff) and time, its words with their links, its reactions, a row of quick
// reactions with the number of replies, and buttons to reply, copy and share. It keeps no
// state: the caller builds it again with new values (a new `mine` after a reaction).
//
//   MVChatPinnedCard{.name = "Ada", .initials = "A", .hue = 2, .time = "9:41",
//                    .text = "Meeting moves to 11", .quick = {"👍", "❤️"},
//                    .labels = {"Reply", "Copy", "Share"}, .onReact = react, .onShare = share}

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/screens/chat/chat_thumb_view.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatPinnedCard {
  struct Labels {
    std::string reply{};
    std::string copy{};
    std::string share{};
  };

  std::string name{};
  std::string initials{};
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  bool team = false;  // by the community's own staff: the team's face, a plain name colour
  std::optional<MVChatThumb::Value> thumb{};
  std::string time{};
  std::string text{};
  std::vector<MarvaneDesign::MVChatBubble::Reaction> reactions{};
  std::optional<std::string> mine{};  // the user's own reaction
  std::int64_t replies = 0;
  std::vector<std::string> quick{};
  Labels labels{};
  std::string teamLabel{};  // the team's face read out
  std::function<void(std::string)> onReact{};
  std::function<void(std::string)> onChip{};
  std::function<void()> onReply{};  // none: no reply button
  std::function<void()> onCopy{};   // none: no copy button
  std::function<void()> onShare{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
