#pragma once

// A chat member's round face: their photo when they have one, else their initials on their
// name colour, with a thin ring while they keep a streak. Read out as the member's name.
//
//   MVChatAvatar{.name = "Ada Lovelace", .initials = "AL", .hue = 2,
//                .photo = "https://media.example/ada.jpg", .streak = true, .size = 32}
//
// The photo comes from the environment's photo memory (mvPhotoMemory), https only; a photo
// already held shows in the first frame. Until it arrives, and when it never does, the disc
// stays faint and shows no initials. While the subtree is only measured (mvChatMeasuring) no
// photo is asked for.

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatAvatar {
  std::string name{};      // read out; never drawn
  std::string initials{};  // drawn as given when there is no photo address
  std::optional<int> hue{};
  std::optional<std::string> photo{};
  bool streak = false;
  double size = 32;  // the diameter, in points

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
