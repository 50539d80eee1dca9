#pragma once

// The bar at the top of a chat room: an optional back button, the room's picture (or a
// thread glyph), its name and a status line with a few members' faces (or a shimmering line
// while the room is `working`), the caller's trailing controls, and a strip under the bar
// (a pinned-message line), all on the chat's pane with a hairline at its foot. With `onTitle`
// the picture and name are one press that opens the room's page.
//
//   MVChatHeader{.title = "Sober October", .line = "1,204 members", .faces = members,
//                .rowHeight = 56, .words = {.back = "Back", .opensPage = "Opens the room’s page"},
//                .onBack = back, .onTitle = openPage, .trailing = menuButton}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/media/bitmap.hpp"
#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatHeader {
  struct Words {
    std::string back{};       // the back button read out
    std::string opensPage{};  // the hint of the pressable name
  };

  std::string title{};
  std::string line{};
  bool working = false;  // the line shimmers in place of the faces and plain text
  MarvaneMedia::SharedBitmap picture{};
  std::optional<MarvaneDesign::MVThreadIcon> glyph{};  // drawn instead of the picture
  std::vector<MVChatReactor> faces{};
  double rowHeight = 56;
  Words words{};
  std::function<void()> onBack{};
  std::function<void()> onTitle{};
  ui::View trailing{};
  ui::View below{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
