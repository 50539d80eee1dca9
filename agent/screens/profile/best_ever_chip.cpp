/*
 * Draws a crown and upper-cased words on two stacked capsules. The crown is a path on a 24-unit
 * grid, scaled to its frame. Capitals are for the eye only: the spoken label takes `words`
 * unchanged.
 */
#include "agent/screens/profile/best_ever_chip.hpp"

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/locale_environment.hpp"
#include "platform/text/locale_case.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kChipCrown = 12;
constexpr double kChipWords = 10.5;
constexpr double kChipTracking = 0.63;
constexpr double kChipTopBottom = 4;
constexpr double kChipLeft = 7;
constexpr double kChipRight = 9;
constexpr double kChipLipDrop = 2;
}  // namespace

ui::Shape MVCrown() {
  return ui::PathShape("crown", [](const ui::Rect& r) {
    // One grid unit, taken from the width for both axes so the crown keeps its proportions. In the
    // chip's 12 point frame `u` is 0.5, and the first point (4, 8) lands 2 across and 4 down.
    const double u = r.width / 24;
    const auto at = [&](double x, double y) { return ui::Point{r.x + x * u, r.y + y * u}; };
    ui::Path p;
    p.moveTo(at(4, 8));
    for (const auto& [x, y] :
         {std::pair{8.0, 11.0}, {12.0, 5.0}, {16.0, 11.0}, {20.0, 8.0}, {18.0, 18.0}, {6.0, 18.0}})
      p.lineTo(at(x, y));
    p.close();
    return p;
  });
}

ui::View MVBestEverChip::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // Leading and trailing change sides with the reading direction, so the insets are swapped to
  // match: right to left, leading is the right side and gets 9.
  const bool rtl = env.layoutDirection == ui::LayoutDirection::rightToLeft;
  // A later background lies behind an earlier one, so the lip, moved 2 down, shows only below the
  // fill.
  return ui::HStack({.spacing = 4},
                    {ui::fill(MVCrown(), MVFlameColor::chipInk).frame(kChipCrown, kChipCrown),
                     ui::Text(platform::text::localeUppercased(words, env.get<ui::AppLocaleKey>()))
                         .font(mvFont(MVFace::nunitoBlack, kChipWords, ui::TextStyle::caption2))
                         .tracking(kChipTracking)
                         .foregroundStyle(MVFlameColor::chipInk)
                         .lineLimit(1)
                         .fixedSize()})
      .padding(ui::Edges::vertical(), kChipTopBottom)
      // Seven on the left and nine on the right in either direction.
      .padding(ui::Edges::only(ui::Edge::leading), rtl ? kChipRight : kChipLeft)
      .padding(ui::Edges::only(ui::Edge::trailing), rtl ? kChipLeft : kChipRight)
      .background(ui::fill(ui::Capsule(), MVFlameColor::chip).accessibilityIdentifier("chip-fill"))
      .background(ui::fill(ui::Capsule(), MVFlameColor::chipLip).offset(0, kChipLipDrop))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(words);
}

}  // namespace MarvaneProfile
