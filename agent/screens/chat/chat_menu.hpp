#pragma once

// The chat's small floating card of actions: one row per item, a symbol and a title in the
// item's tone, each row a press target at least 196 × 48 points that plays the chat's tap
// feedback and then runs the item's action. The card never closes itself; whoever shows it
// does. Other menus of the chat list their items with the same row (MVChatMenu::row).
//
//   MVChatMenu{.items = {{"bell.slash", "Mute", MVChatMenu::Item::Tone::standard, mute},
//                        {"flag", "Report", MVChatMenu::Item::Tone::danger, report}}}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatMenu {
  struct Item {
    enum class Tone { standard, leaf, danger };
    std::string systemImage;
    std::string title;  // shown as given; the row's identity, so a menu's titles differ
    Tone tone = Tone::standard;
    std::function<void()> action{};
  };

  std::vector<Item> items{};

  ui::View body(ui::Context& ctx) const;

  // One item's row, as the menu draws it.
  static ui::View row(const Item& item, ui::Context& ctx);
};

}  // namespace MarvaneChat
