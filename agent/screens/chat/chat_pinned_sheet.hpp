#pragma once

// The sheet of a room's pinned messages: a pin and the title, their number when there are
// two or more, then the caller's cards in a column as tall as they are up to 520 points (it
// scrolls beyond), or the empty text; a toast over its foot while one is given. It sizes the
// sheet to its content, on the chat's pane colour; on the phone layout it draws its own grabber.
//
//   MVChatPinnedSheet{.title = "Pinned messages", .count = 3, .empty = "Nothing pinned yet",
//                     .cards = ui::VStack({.spacing = 10}, cards)}

#include <cstdint>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatPinnedSheet {
  std::string title{};
  std::int64_t count = 0;
  std::string empty{};
  std::optional<std::string> toast{};
  ui::View cards{};

  ui::View body(ui::Context& ctx) const;

  // The list's least, ideal and greatest height for cards `listHeight` tall.
  struct ListFrame {
    double least = 0;
    double ideal = 0;
    double most = 0;
    friend bool operator==(const ListFrame&, const ListFrame&) = default;
  };
  enum class Layout : bool { phone, wide };
  static ListFrame listFrame(double listHeight, Layout layout);
};

}  // namespace MarvaneChat
