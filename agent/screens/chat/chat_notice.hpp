#pragma once

// A card that tells the user something about the room: a symbol, a title and a line, and
// an optional link-coloured word at its end. A tap anywhere on it runs onWhy.
//
//   MVChatNotice{.systemImage = "lock", .title = "Reactions only",
//                .line = "Only the team writes here", .why = "Why?", .foot = 8,
//                .onWhy = explain}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatNotice {
  std::string systemImage;  // "lock" is drawn filled
  std::string title;
  std::string line;
  std::optional<std::string> why{};
  double foot = 0;  // the space left below the card
  std::function<void()> onWhy{};

  ui::View body(ui::Context& ctx) const;
  // The symbol drawn for a name: "lock" alone becomes "lock.fill".
  static std::string symbolName(const std::string& systemImage);
};

}  // namespace MarvaneChat
