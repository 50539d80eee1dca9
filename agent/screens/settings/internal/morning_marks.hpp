/*
 * Centres a symbol on a filled circle, and builds a white checkmark on a leaf-coloured circle from
 * that.
 */
#pragma once

// The marks and dividers the morning cards share.

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings::internal {

inline ui::View roundMark(ui::View symbol, double side, ui::Color fill) {
  return symbol.frame(side, side).background(ui::fill(ui::Circle(), fill));
}

// `size` is the symbol's font size and `side` the circle's diameter: checkMark(12, 24) puts a size
// 12 mark in a circle 24 across.
inline ui::View checkMark(double size, double side) {
  return roundMark(ui::Symbol("checkmark")
                       .font(MarvaneDesign::mvSystemFont(size, ui::FontWeight::black))
                       .foregroundStyle(ui::Color::white()),
                   side, MarvaneDesign::MVColor::leaf);
}

}  // namespace MarvaneSettings::internal
