/*
 * Builds one capsule per step and animates the row whenever the current index changes.
 */
#include "agent/screens/challenge_page/wide_line_dots.hpp"

#include <algorithm>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kDotSide = 6;
constexpr double kDotLong = 16;

}  // namespace

ui::View MVWideLineDots::body(ui::Context&) const {
  std::vector<ui::View> dots;
  // Clamped before the cast below, where a negative count would become a huge size.
  const int shown = std::max(0, count);
  dots.reserve(static_cast<std::size_t>(shown));
  for (int k = 0; k < shown; ++k) {
    const bool current = k == on;
    // The stable id lets a dot change length in place: moving from 1 to 2 shrinks dot 1 from 16 to
    // 6 while dot 2 grows.
    dots.push_back(ui::fill(ui::Capsule(), current ? MVColor::brand : MVColor::line)
                       .frame(current ? kDotLong : kDotSide, kDotSide)
                       .id(k));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(dots))
      .animation(MVMotion::quickSpring, on)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengePage
