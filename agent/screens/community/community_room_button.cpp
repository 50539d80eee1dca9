/*
 * Builds the room picture with an optional status beside it, as a button or as a plain element.
 * The content is chosen first: the status and picture together when there is a line, an ordinary
 * text size and enough width, otherwise the picture alone. The body then wraps that content
 * according to whether an action is set, and both forms carry the same label and large-content
 * preview.
 */
#include "agent/screens/community/community_room_button.hpp"

#include <utility>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/screens/chat/chat_face_pile.hpp"
#include "agent/screens/chat/chat_group_avatar.hpp"
#include "agent/screens/chat/chat_syncing_label.hpp"
#include "agent/screens/community/community_words.hpp"
#include "agent/screens/community/top_press.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr double kRoomAvatar = 32;
constexpr double kRoomMinSide = 44;

ui::View roomLine(const std::string& line) {
  return ui::Text(line)
      .font(mvFont(MVChatType::faceName(MVChatType::Weight::regular), 12, ui::TextStyle::caption))
      .foregroundStyle(MVColor::text3)
      .lineLimit(1);
}

// Requires a line, since it is dereferenced unchecked; roomContent tests for it before calling.
ui::View roomStatus(const MVCommunityRoomButton& room) {
  const std::string& line = *room.line;
  // The working state comes first and shows neither faces nor dot. After it, faces win over the
  // live dot, so a room with both shows only the faces before the line.
  if (room.working) return ui::View(MarvaneChat::MVChatSyncingLabel{.text = line});
  std::vector<ui::View> parts;
  if (!room.faces.empty())
    parts.push_back(ui::View(MarvaneChat::MVChatFacePile{.faces = room.faces}));
  else if (room.live)
    parts.push_back(ui::fill(ui::Circle(), MVColor::leaf).frame(6, 6).accessibilityHidden());
  parts.push_back(roomLine(line));
  // Keyed by the line, so a new line fades in over the old one rather than morphing it.
  return ui::HStack({.spacing = 5}, std::move(parts))
      .id(line)
      .transition(ui::Transition::opacity());
}

ui::View roomAvatar(const MVCommunityRoomButton& room) {
  return ui::View(MarvaneChat::MVChatGroupAvatar{.image = room.picture, .size = kRoomAvatar});
}

// The picture stays 32 points wide inside a frame of at least 44, so standing alone it still
// offers a full-sized target.
ui::View avatarAlone(const MVCommunityRoomButton& room) {
  return roomAvatar(room).frame({.minWidth = kRoomMinSide, .minHeight = kRoomMinSide});
}

ui::View roomContent(const MVCommunityRoomButton& room, const ui::EnvironmentValues& env) {
  const bool accessibilitySize =
      env.textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
  // Either condition is enough: at the accessibility sizes the status is left out even when there
  // would be room for it.
  if (!room.line || accessibilitySize) return avatarAlone(room);
  // The fixed size makes this version ask for its full width. Without it the status could shrink
  // to fit, and the fallback to the picture alone would not be chosen when it should.
  ui::View beside = ui::HStack({.spacing = 8}, {roomStatus(room), roomAvatar(room)})
                        .fixedSize()
                        .padding(ui::Edges::only(ui::Edge::leading), 8)
                        .frame({.minHeight = kRoomMinSide});
  // Candidates are tried in order, so the fuller one must come first. Only the width is tested;
  // the height does not rule a candidate out.
  return ui::ViewThatFits({beside, avatarAlone(room)}, {.horizontal = true, .vertical = false});
}

// Held at the accessibility sizes, the room's picture and the label, large.
MVLargeContent roomLargeContent(const MVCommunityRoomButton& room) {
  // The closure captures the picture rather than the room, because the room is a reference that
  // may not last until the preview is drawn.
  return {.glyph =
              [picture = room.picture](double side) {
                return ui::View(MarvaneChat::MVChatGroupAvatar{.image = picture, .size = side});
              },
          .title = room.label};
}

}  // namespace

ui::View MVCommunityRoomButton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  ui::View content = roomContent(*this, env);
  // Without an action the children are replaced by one labelled element, with no press style,
  // haptic or hint.
  if (!action)
    return content.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(label)
        .modifier(mvLargeContent(roomLargeContent(*this)));
  // The handler keeps these as bare pointers, so the haptics and the player must outlive the
  // button.
  const MVChatHaptics* haptics = &MVChatHaptics::of(env);
  ui::HapticPlayer* device = ctx.haptics();
  const auto run = action;
  return ui::Button(content.contentShape(ui::Rectangle()),
                    [haptics, device, run] {
                      haptics->play(MVHaptic::controlTap, device);
                      // Called without a check because the early return above has already dealt
                      // with an empty action.
                      run();
                    })
      .buttonStyle(MVTopPress{})
      .accessibilityLabel(label)
      .accessibilityHint(kitWord(env.get<mvWords>(), CommunityWords::kOpensRoomPage.key))
      .modifier(mvLargeContent(roomLargeContent(*this)));
}

}  // namespace MarvaneCommunity
