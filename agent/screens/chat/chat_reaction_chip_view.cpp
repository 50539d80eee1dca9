/*
 * Draws one reaction chip as a single line: overlapping avatars, an optional count circle and the
 * emoji, over a capsule. Nothing here limits the faces; all those in the chip's data are drawn.
 */
#include "agent/screens/chat/chat_reaction_chip_view.hpp"

#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_avatar.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kChipFace = 18;
constexpr double kChipRing = 1;
// Negative spacing makes the overlap. A ringed face is 18 + 2 * 1 = 20 wide and each further one
// adds 20 - 7 = 13, so three take 46.
constexpr double kChipOverlap = -7;
constexpr double kChipHeight = 26;

// The ring has the same colour as the capsule behind it, so it reads as a gap between overlapping
// faces.
ui::View chipRinged(ui::View inner) {
  return inner.padding(kChipRing).background(ui::fill(ui::Circle(), MVChatColor::incomingBubble));
}

// Takes the size of a face, so that it lines up as the last circle in the row.
ui::View chipOverflow(std::int64_t overflow) {
  return ui::Text("+" + std::to_string(overflow))
      .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::caption2, 8))
      .foregroundStyle(MVChatColor::text2)
      .lineLimit(1)
      .fixedSize()
      .frame(kChipFace, kChipFace)
      .background(ui::fill(ui::Circle(), MVChatColor::chip));
}

ui::View chipFaces(const MVChatReactionChip& chip) {
  std::vector<ui::View> faces;
  for (const auto& who : chip.faces) {
    faces.push_back(chipRinged(ui::View(MVChatAvatar{.name = who.name,
                                                     .initials = who.initials,
                                                     .hue = who.hue,
                                                     .photo = who.photo,
                                                     .size = kChipFace}))
                        .id(who.id));
  }
  // Zero or less adds no circle; an overflow of 4 adds "+4" after the faces.
  if (chip.overflow >= 1) faces.push_back(chipRinged(chipOverflow(chip.overflow)));
  return ui::HStack({.spacing = kChipOverlap}, std::move(faces));
}

}  // namespace

ui::View MVChatReactionChipView::body(ui::Context&) const {
  return ui::HStack(
             {.spacing = 0},
             {chipFaces(chip),
              ui::Text(chip.emoji).font(mvSystemFont(13)).padding(ui::EdgeInsets{0, 4, 0, 0})})
      .padding(ui::EdgeInsets{0, 3, 0, 6})
      .frame(std::nullopt, kChipHeight)
      .background(ui::fill(ui::Capsule(), MVChatColor::incomingBubble));
}

}  // namespace MarvaneChat
