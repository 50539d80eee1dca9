#pragma once

// The slip flow's raised light card: a face on a grey lip with a grey rim, the lip showing 4
// points below, the room for it kept under the card. The fact card, the stat card and the goal
// card stand on it.
//
//   internal::raisedSurface(content.padding(14))

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneUrge::internal {

inline constexpr double kRaisedDepth = 4;

inline ui::View raisedSurface(const ui::View& content, double radius = 18) {
  using namespace MarvaneDesign;
  return content
      .background(ui::View(LipShape{.shape = ui::RoundedRectangle(radius),
                                    .face = MVColor::surface,
                                    .lip = MVColor::line,
                                    .border = MVColor::line,
                                    .borderWidth = 2,
                                    .depth = kRaisedDepth})
                      .accessibilityIdentifier("raised"))
      .padding(ui::Edges::only(ui::Edge::bottom), kRaisedDepth);
}

}  // namespace MarvaneUrge::internal
