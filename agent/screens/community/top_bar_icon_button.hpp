#pragma once

// A glyph button of the community chrome with a 44-point hit area: 44 wide, and in a row
// shorter than 44 points (the folded bar's 36) its taps still reach 44 points down, below the
// row. It ticks the chat's control tap, then runs its action; its label is also its tooltip.
//
//   MVTopBarIconButton{.icon = MVTopIcon::back, .label = words.back, .size = 20,
//                      .color = MVColor::text, .rowHeight = 36, .action = goBack}

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/community/top_glyph.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVTopBarIconButton {
  MVTopIcon icon = MVTopIcon::back;
  std::string label;
  double size = 22;
  ui::Color color;
  std::optional<double> rowHeight{};  // the row's height when shorter than the usual 44
  std::function<void()> action{};

  // The room below the row the button's taps reach into: what a 44-point area lacks.
  static double reachBelow(std::optional<double> rowHeight);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
