#pragma once

// The product team's round face: the mark on the accent disc, with the team's photo over it
// once the photo has come (from the environment's photo memory, https only). Nothing is
// asked for while the subtree is only measured (mvChatMeasuring).
//
//   MVChatTeamAvatar{.photo = team.photo, .size = 36, .label = ChatWords::marvaneTeam(table)}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatTeamAvatar {
  std::optional<std::string> photo{};
  double size = 36;     // the diameter, in points
  std::string label{};  // read out once for the whole face ("Marvane team")

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
