#pragma once

// The floating card of a message's actions: who sent it, a row of quick reactions with a
// toggle that swaps the action list for the full emoji grid, the actions, and the reactions'
// summary, whose press slides the card sideways to the page of who reacted. The card keeps
// only where it is (grid open or not, which page); every choice goes to the caller's
// closures, and it never closes itself. Its height is fixed by its data, so opening the grid
// or the other page never moves it.
//
//   MVChatActionCard{.quick = {"👍", "❤️"}, .picker = all, .rows = rows,
//                    .reactions = reactions, .header = sender, .words = words,
//                    .onReact = react}
//
// Escape (for assistive technologies) goes back from who reacted, else runs onClose.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatActionCard {
  std::vector<std::string> quick{};
  MVChatEmojiList picker{};
  std::vector<MVChatActionRow> rows{};
  // None: no summary and no page of who reacted; empty: "No reactions" and an empty page.
  std::optional<MVChatReactions> reactions{};
  std::optional<MVChatCardHeader> header{};
  bool startsOnReactors = false;  // opens on who reacted (when there are reactions)
  MVChatCardWords words{};
  std::string teamLabel{};  // the team's face read out, for an administrator's message
  std::function<void(std::string)> onReact{};
  std::function<void()> onClose{};  // set by whoever presents the card

  ui::View body(ui::Context& ctx) const;

  double height() const;
  // The height of the action list's place: its rows and padding, and the summary.
  double listHeight() const;
};

}  // namespace MarvaneChat
