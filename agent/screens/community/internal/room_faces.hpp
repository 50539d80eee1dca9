#pragma once

// What the room button and the pinned line draw of a chat room until the chat kit has them: the
// room's round picture (or a placeholder), the faces of the people present, overlapping, and a
// line that says the room is still connecting.

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity::internal {

// The room's picture in a circle `side` points across; the group placeholder without one.
inline ui::View roomAvatar(const std::optional<ui::View>& picture, double side) {
  using namespace MarvaneDesign;
  if (picture) return picture->frame(side, side).clipShape(ui::Circle()).accessibilityHidden();
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::brandTint),
                     ui::Symbol("person.2")
                         .font(mvSystemFont(side * 0.4, ui::FontWeight::semibold))
                         .foregroundStyle(MVInboxColor::communityInk)})
      .frame(side, side)
      .accessibilityHidden();
}

// Up to three faces, each over the one before by a third of its side, with a ring of the page.
inline ui::View roomFacePile(const std::vector<MarvaneChat::MVChatReactor>& faces, double side) {
  using namespace MarvaneDesign;
  std::vector<ui::View> shown;
  for (std::size_t i = 0; i < faces.size() && i < 3; ++i) {
    const auto hue = static_cast<std::size_t>(faces[i].hue.value_or(0)) % kChatHues.size();
    shown.push_back(ui::ZStack({ui::fill(ui::Circle(), MVColor::page).frame(side + 2, side + 2),
                                ui::fill(ui::Circle(), kChatHues[hue]).frame(side, side),
                                ui::Text(faces[i].initials)
                                    .font(mvSystemFont(side * 0.45, ui::FontWeight::bold))
                                    .foregroundStyle(MVColor::surface)})
                        .zIndex(static_cast<double>(3 - i)));
  }
  return ui::HStack({.spacing = -side / 3}, std::move(shown)).accessibilityHidden();
}

}  // namespace MarvaneCommunity::internal
