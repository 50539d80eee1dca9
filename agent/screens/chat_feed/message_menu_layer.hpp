#pragma once

// The context menu of one chat message on the desktop: a see-through layer over the feed that
// places the reaction bar, the action list or the emoji picker around the message's frame.
// While open it takes the arrows, Return, Space and Escape, and asks to close on a click
// outside its pieces and when its window loses the focus, is resized, minimised or closed.
//
//   MVWideMessageMenuLayer{.mode = mode, .opener = opener, .anchor = rowFrame,
//       .quick = quick, .more = all, .mine = mine, .items = items,
//       .labels = {.menu = menuWord, .more = moreWord}, .isOpen = [&] { return open; },
//       .onPick = react, .onMore = [&] { mode = MVWideMessageMenuMode::picker; },
//       .onClose = [&] { open = false; }}
//
// The caller keeps the mode and whether the menu is open; the layer only reports. The lit
// entry goes out whenever the mode, the emoji or the items change, so Return never runs an
// entry that has taken another's place.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/screens/chat_feed/menu_placement.hpp"
#include "agent/screens/chat_feed/message_menu_item.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideMessageMenuLabels {
  std::string menu{};  // the whole menu's spoken name
  std::string more{};  // the more button's name and tooltip, and the picker's name
};

struct MVWideMessageMenuLayer {
  MVWideMessageMenuMode mode = MVWideMessageMenuMode::full;
  MarvaneDesign::MVChatMenuOpener opener = MarvaneDesign::MVChatMenuOpener::pointer;
  ui::Rect anchor{};  // the message's frame in the layer, from its top left
  bool opensRight = true;
  std::vector<std::string> quick{};
  std::vector<std::string> more{};
  std::optional<std::string> mine{};
  std::vector<MVWideMessageMenuItem> items{};
  MVWideMessageMenuLabels labels{};
  std::function<bool()> isOpen{};
  std::function<void(const std::string&)> onPick{};
  std::function<void()> onMore{};
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
