/*
 * Draws one capsule per page, at most `kMaxDots`, and lets a change of `on` animate their widths
 * and colours.
 */
#include "agent/screens/urge/line_dots.hpp"

#include <algorithm>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kDotSide = 6;
constexpr double kDotOnWidth = 18;

}  // namespace

// A count of -3 gives 0 and 250 gives 100.
int MVLineDots::shownCount(int count) { return std::clamp(count, 0, kMaxDots); }

ui::View MVLineDots::body(ui::Context&) const {
  std::vector<ui::View> dots;
  const int n = shownCount(count);
  for (int i = 0; i < n; ++i) {
    const bool current = i == on;
    // The row's width does not depend on which dot is current: four dots take 18 + 3 * 6 plus
    // three gaps of 6, 54 points.
    dots.push_back(ui::fill(ui::Capsule(), current ? MVPalette::grape300 : MVColor::night700)
                       .frame(current ? kDotOnWidth : kDotSide, kDotSide));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6}, std::move(dots))
      .animation(MVMotion::quickSpring, on)
      .accessibilityIdentifier("dots")
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
