#pragma once

// The small floating menu about one chat member: their face, name and an optional relation
// chip, a hairline, then the caller's items drawn as the chat menu draws its rows. It reports
// nothing itself; each item runs its own action.
//
//   MVChatPersonMenu{.name = "Ada", .initials = "A", .hue = 2,
//                    .chip = MarvaneDesign::MVRelationChip{.text = "Friend", .systemImage =
//                    "person.2"}, .items = {{"person.crop.circle", "View profile", Tone::standard,
//                    open}}}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/relation_chip.hpp"
#include "agent/screens/chat/chat_menu.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatPersonMenu {
  std::string name{};
  std::string initials{};
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  std::optional<MarvaneDesign::MVRelationChip> chip{};
  std::vector<MVChatMenu::Item> items{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
