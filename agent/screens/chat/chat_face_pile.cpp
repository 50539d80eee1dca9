/*
 * Draws the first faces of the list as small avatars, each padded and backed by a circle that
 * forms its ring, in a row whose negative spacing makes them overlap.
 */
#include "agent/screens/chat/chat_face_pile.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/screens/chat/chat_avatar.hpp"

namespace MarvaneChat {

namespace {
constexpr std::size_t kPileMost = 3;
constexpr double kPileFace = 16;
constexpr double kPileRing = 1.5;
// A ringed face is 16 + 2 * 1.5 = 19 points wide and the next starts 14 further on, so three take
// 47.
constexpr double kPileOverlap = -5;
}  // namespace

ui::View MVChatFacePile::body(ui::Context&) const {
  std::vector<ui::View> shown;
  // The smaller of the two counts also covers short and empty lists.
  for (std::size_t i = 0; i < std::min(kPileMost, faces.size()); ++i) {
    const auto& who = faces[i];
    shown.push_back(ui::View(MVChatAvatar{.name = who.name,
                                          .initials = who.initials,
                                          .hue = who.hue,
                                          .photo = who.photo,
                                          .size = kPileFace})
                        .padding(kPileRing)
                        .background(ui::fill(ui::Circle(), MarvaneDesign::MVChatColor::bar))
                        .id(who.id));
  }
  return ui::HStack({.spacing = kPileOverlap}, std::move(shown)).accessibilityHidden();
}

}  // namespace MarvaneChat
