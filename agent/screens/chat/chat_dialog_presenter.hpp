#pragma once

// Shows a chat dialog over a view while the caller's item is set: the screen dims behind the
// card and the card sits in the middle. A tap on the dimmed part or the escape action clears
// the item; the presenter never sets it. While a card shows, the community's side swipe holds.
//
//   room = mvChatDialog(room, confirm.binding(), [](const Confirm& c) {
//     return ui::View(MVChatDialog{.title = c.title, .actions = c.actions});
//   });

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

// The item shown, by its identity: the card it makes and the way to clear it.
struct MVChatDialogShown {
  std::optional<std::string> id{};  // none: no card
  std::function<ui::View()> card{};
  std::function<void()> clear{};
};

ui::View mvChatDialog(ui::View view, MVChatDialogShown shown);

// For an item with a text `id`.
template <class Item>
ui::View mvChatDialog(ui::View view, ui::Binding<std::optional<Item>> item,
                      std::function<ui::View(const Item&)> card) {
  const std::optional<Item> now = item.get();
  MVChatDialogShown shown{.clear = [item] { item.set(std::nullopt); }};
  if (now) {
    shown.id = now->id;
    shown.card = [card, value = *now] { return card(value); };
  }
  return mvChatDialog(std::move(view), std::move(shown));
}

}  // namespace MarvaneChat
