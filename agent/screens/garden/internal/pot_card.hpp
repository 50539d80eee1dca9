#pragma once

// The frame a garden pot and a seed bed share: the content at the bottom of a card at least
// 156 points high, padded, over a raised lip of radius 20.

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneGarden::internal {

inline constexpr double kPotCardRadius = 20;
inline constexpr double kPotCardDepth = 4;
inline constexpr double kPotCardMinHeight = 156;

inline ui::View potCardContent(ui::View content) {
  return content
      .frame({.maxWidth = ui::infinity,
              .minHeight = kPotCardMinHeight,
              .alignment = ui::Alignment::bottom()})
      .padding({.top = 10, .leading = 6, .bottom = 12, .trailing = 6});
}

inline ui::View potCardShape(const ui::Color& lip, const ui::Color& border) {
  return MarvaneDesign::LipShape{.shape = ui::RoundedRectangle(kPotCardRadius),
                                 .face = MarvaneDesign::MVColor::surface,
                                 .lip = lip,
                                 .border = border,
                                 .borderWidth = 2,
                                 .depth = kPotCardDepth,
                                 .pressed = false};
}

}  // namespace MarvaneGarden::internal
