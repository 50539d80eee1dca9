/*
 * Layers a disc, a mark and an optional photo, then clips them to a circle. The mark is drawn in
 * every case, so it shows while the clear photo placeholder gives nothing to see.
 */
#include "agent/screens/chat/chat_team_avatar.hpp"

#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/photo_face.hpp"
#include "agent/screens/chat/marvane_mark.hpp"

namespace MarvaneChat {

namespace {
constexpr double kTeamAvatarMarkShare = 0.56;
}  // namespace

ui::View MVChatTeamAvatar::body(ui::Context& ctx) const {
  using namespace MarvaneDesign;
  // Written as `!(size > 0)` beside the finite check, so zero, negative, NaN and infinite sizes
  // all draw nothing.
  if (!std::isfinite(size) || !(size > 0)) return ui::EmptyView();
  const bool measuring = ctx.environment().get<mvChatMeasuring>();
  ui::View picture;
  if (photo && !measuring) {
    // Identified by its address, so a changed photo counts as a new view.
    picture = ui::View(MVPhotoFace{.url = photo, .size = size, .placeholder = ui::Color::clear()})
                  .id(*photo);
  }
  const double markSide = kTeamAvatarMarkShare * size;
  return ui::ZStack(
             ui::Alignment::center(),
             {ui::fill(ui::Circle(), MVChatColor::accent),
              mvMarvaneMark(marvaneMarkColors()).frame(markSide, markSide), std::move(picture)})
      .frame(size, size)
      .clipShape(ui::Circle())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
