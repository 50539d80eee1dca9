/*
 * Stacks a coloured disc, the initials and the photo in one square, clips them to a circle, and
 * adds the ring last. The helpers return an empty view for a layer that does not apply. Whether an
 * address is present, not whether its picture has loaded, decides between initials and photo.
 */
#include "agent/screens/chat/chat_avatar.hpp"

#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/photo_face.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kAvatarInitialsShare = 0.4;
constexpr double kAvatarInitialsShrink = 0.6;
constexpr double kAvatarFaintDisc = 0.25;
constexpr double kAvatarStreakLine = 1.5;

// The type follows the diameter: a 32-point face asks for 12.8-point initials, which may shrink to
// 0.6 of that before they are cut.
ui::View avatarInitials(const MVChatAvatar& a) {
  if (a.photo) return ui::View();
  return ui::Text(a.initials)
      .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption,
                             kAvatarInitialsShare * a.size))
      .foregroundStyle(MVChatColor::initials)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(kAvatarInitialsShrink));
}

ui::View avatarPhoto(const MVChatAvatar& a, bool measuring) {
  if (!a.photo || measuring) return ui::View();
  // The photo's address is its identity: another address is another loader, while a new size
  // alone keeps the picture it has.
  return ui::View(MVPhotoFace{.url = a.photo, .size = a.size, .placeholder = ui::Color::clear()})
      .id(*a.photo);
}

}  // namespace

ui::View MVChatAvatar::body(ui::Context& ctx) const {
  // A NaN, infinite, zero or negative size draws nothing, so the frame and font below get a
  // positive, finite number.
  if (!std::isfinite(size) || !(size > 0)) return ui::EmptyView();
  const bool measuring = ctx.environment().get<mvChatMeasuring>();
  const ui::Color& disc = MVChatColor::hue(hue);
  ui::View face = ui::ZStack(ui::Alignment::center(),
                             {ui::fill(ui::Circle(), photo ? disc.opacity(kAvatarFaintDisc) : disc),
                              avatarInitials(*this), avatarPhoto(*this, measuring)})
                      .frame(size, size)
                      .clipShape(ui::Circle());
  // Added after the clip, so the ring lies over the photo; strokeBorder draws inside the circle
  // and leaves the diameter unchanged.
  if (streak) {
    face = face.overlay(ui::strokeBorder(ui::Circle(), MVChatColor::streakRing, kAvatarStreakLine));
  }
  return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore).accessibilityLabel(name);
}

}  // namespace MarvaneChat
