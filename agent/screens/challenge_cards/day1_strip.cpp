/*
 * Builds a row of equal day buttons, the chosen one in the brand's colours. The choice belongs to
 * the caller: a tap only reports its index, and the strip changes when it is built again with a
 * new selection. The one thing it keeps is a counter that sets off the haptic.
 */
#include "agent/screens/challenge_cards/day1_strip.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_lip_press.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kDayCellRadius = 16;
constexpr double kDayCellMinHeight = 70;
// Only its changes matter, not its value: each new count plays the feedback once.
constexpr ui::StateKey<int> kDayStripTicks{"ticks"};

ui::View dayCellLabel(const MVDay1Strip::Day& day, bool chosen) {
  // Both texts shrink to 0.6 of their size before they are cut, so the number can go from 22 down
  // to 13.2 in a narrow cell. The endless maximum width makes the cells share the row.
  return ui::VStack(
             {.spacing = 2},
             {mvLineBox(ui::Text(day.top), MVLineBox::weighted(MVWeight::black, 11, 14.0 / 11,
                                                               ui::TextStyle::caption2))
                  .foregroundStyle(chosen ? MVColor::onBrand.opacity(219.0 / 255) : MVColor::text3)
                  .lineLimit(1)
                  .modifier(ui::minimumScaleFactor(0.6)),
              mvLineBoxFaced(ui::Text(day.number),
                             {.size = 22, .line = 26.0 / 22, .relativeTo = ui::TextStyle::title3})
                  .foregroundStyle(chosen ? MVColor::onBrand : MVColor::text)
                  .lineLimit(1)
                  .modifier(ui::minimumScaleFactor(0.6))})
      .padding(ui::Edges::horizontal(), 2)
      .frame({.maxWidth = ui::infinity, .minHeight = kDayCellMinHeight})
      .background(ui::fill(ui::RoundedRectangle(kDayCellRadius),
                           chosen ? MVColor::brand : MVColor::surface));
}

}  // namespace

ui::View MVDay1Strip::body(ui::Context& ctx) const {
  auto ticks = ctx.state(kDayStripTicks, 0);
  std::vector<ui::View> cells;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const int index = static_cast<int>(i);
    // A selection that matches no index leaves all the cells plain.
    const bool chosen = selected == index;
    // Copied so that the button's closure holds its own callback and does not depend on this strip
    // still being there.
    const auto pick = onPick;
    ui::View cell =
        ui::Button(dayCellLabel(days[i], chosen),
                   [ticks, chosen, pick, index] {
                     // A tap on the day already chosen gives no haptic but is still reported, so
                     // the callback must accept the same index again.
                     if (!chosen) ticks.set(ticks.get() + 1);
                     if (pick) pick(index);
                   })
            .buttonStyle(MVChallengeLipPress{.lip = chosen ? MVColor::brandLip : MVColor::line,
                                             .radius = kDayCellRadius,
                                             .depth = 3,
                                             .border = chosen ? MVColor::brand : MVColor::line})
            .accessibilityElement()
            .accessibilityLabel(days[i].label)
            .accessibilityAddTraits(chosen ? ui::AccessibilityTrait::button |
                                                 ui::AccessibilityTrait::selected
                                           : ui::AccessibilityTrait::button);
    // The identity is the day's position, so a cell keeps its place when its texts or the
    // selection change.
    cells.push_back(cell.id(i));
  }
  // The feedback follows the counter and not the selection, so a choice the caller makes itself is
  // silent.
  return ui::HStack({.spacing = 6}, std::move(cells))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, ticks.get()));
}

}  // namespace MarvaneChallengeCards
