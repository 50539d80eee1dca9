#pragma once

// The typing pill's pieces, shared by the smoothing notch and the still pill: a person's face,
// the "+" count, the pile of overlapping cells, the three dots and the capsule around them.

#include <cstddef>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/screens/chat/typing_flow.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat::internal {

inline constexpr double kTypingCell = 25;
inline constexpr double kTypingFace = 22;
inline constexpr double kTypingStep = 20;
inline constexpr double kTypingHeight = 28;
inline constexpr double kTypingDot = 4;
inline constexpr double kTypingDotGap = 1.0 / 30;
inline constexpr std::size_t kTypingMostFaces = 3;

// A person's face: the initials on their name colour. (The chat's avatars with photos belong
// to the message list; the pill shows the initials.)
inline ui::View typistFace(const MVChatTypist& t) {
  using namespace MarvaneDesign;
  const auto& hues = MVChatColor::hues;
  const ui::Color hue =
      t.hue ? hues[static_cast<std::size_t>(((*t.hue % 8) + 8) % 8)] : MVChatColor::line;
  return ui::ZStack(
             {ui::fill(ui::Circle(), hue),
              ui::Text(t.initials)
                  .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::caption2, 9))
                  .foregroundStyle(MVChatColor::onButton)
                  .lineLimit(1)})
      .frame(kTypingFace, kTypingFace);
}

inline ui::View typingOverflowFace(std::size_t count) {
  using namespace MarvaneDesign;
  return ui::Text(typingOverflow(count))
      .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption2, 12.1))
      .foregroundStyle(MVChatColor::text)
      .frame(kTypingFace, kTypingFace)
      .background(ui::fill(ui::Circle(), MVChatColor::line));
}

// Cells 20 apart, each on a ring of the page colour, the first on top.
inline ui::View typingFacePile(std::vector<ui::View> faces) {
  using namespace MarvaneDesign;
  const std::size_t cells = faces.size();
  std::vector<ui::View> pile;
  for (std::size_t i = 0; i < cells; ++i) {
    pile.push_back(ui::ZStack({ui::fill(ui::Circle(), MVChatColor::page), std::move(faces[i])})
                       .frame(kTypingCell, kTypingCell)
                       .offset(kTypingStep * static_cast<double>(i), 0)
                       .id(i)
                       .zIndex(static_cast<double>(cells - i)));
  }
  const double width = kTypingCell + kTypingStep * static_cast<double>(cells > 0 ? cells - 1 : 0);
  return ui::ZStack(ui::Alignment::leading(), std::move(pile))
      .frame({.minWidth = width,
              .maxWidth = width,
              .minHeight = kTypingCell,
              .maxHeight = kTypingCell,
              .alignment = ui::Alignment::leading()});
}

// The three dots, pulsing in turn at most 30 times a second, or still.
inline ui::View typingDots(bool still) {
  using namespace MarvaneDesign;
  return ui::TimelineView(
      ui::TimelineSchedule::animation(still, kTypingDotGap), [still](const ui::TimelineContext& t) {
        std::vector<ui::View> three;
        for (int i = 0; i < 3; ++i) {
          three.push_back(ui::fill(ui::Circle(), MVChatColor::button)
                              .frame(kTypingDot, kTypingDot)
                              .opacity(still ? kTypingDotStill : typingDotOpacity(t.date, i)));
        }
        return ui::HStack({.spacing = 3}, std::move(three));
      });
}

inline ui::View typingPill(ui::View pile, ui::View dots) {
  using namespace MarvaneDesign;
  return ui::HStack({.spacing = 5}, {std::move(pile), std::move(dots)})
      .padding(ui::Edges::horizontal(), 6)
      .frame(std::nullopt, kTypingHeight)
      .background(ui::fill(ui::Capsule(), MVChatColor::page))
      .overlay(ui::strokeBorder(ui::Capsule(), MVChatColor::rimFade, 1));
}

}  // namespace MarvaneChat::internal
