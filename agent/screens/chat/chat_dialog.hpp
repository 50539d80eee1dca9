#pragma once

// The chat's small dialog card: a title in the interface language's display face, the
// caller's body (paragraphs of MVChatDialogText, an MVChatRadioList) and a column of
// full-width buttons, the strong ones (danger, accent) above the quiet ones whatever order
// they come in. mvChatDialog shows one over a view on a scrim while an item is set; a tap on
// the scrim or the escape action clears the item.
//
//   MVChatDialog{.title = "Leave the room?", .content = ui::View(MVChatDialogText{.text = why}),
//                .actions = {{.label = "Leave", .ink = Ink::danger, .action = leave},
//                            {.label = "Stay", .ink = Ink::secondary, .action = stay}}}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatDialog {
  struct Action {
    enum class Ink { secondary, danger, accent };
    std::string label{};  // also the button's identity
    Ink ink = Ink::secondary;
    bool enabled = true;
    std::function<void()> action{};
  };

  std::string title{};
  std::vector<Action> actions{};
  ui::View content{};

  ui::View body(ui::Context& ctx) const;

  // The strong actions in the caller's order, then the secondary ones in theirs.
  static std::vector<Action> orderedActions(const std::vector<Action>& actions);
};

}  // namespace MarvaneChat
