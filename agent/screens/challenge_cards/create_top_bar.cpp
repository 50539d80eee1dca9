/*
 * Lays out a blank square, the title and the close button in a row, and puts the page's colour
 * behind them at the caller's opacity. Only that background fades; the title and the button stay
 * in full.
 */
#include "agent/screens/challenge_cards/create_top_bar.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kTopBarSide = 44;
constexpr double kTopBarMinHeight = 56;
constexpr double kTopBarTitleSize = 20;
constexpr double kTopBarTitleLine = 1.2;

ui::View topBarTitle(const std::optional<std::string>& title) {
  // Without a title a spacer takes up the middle, so the close button stays at the trailing end.
  if (!title) return ui::Spacer();
  return mvLineBoxFaced(ui::Text(*title), {.size = kTopBarTitleSize,
                                           .line = kTopBarTitleLine,
                                           .relativeTo = ui::TextStyle::title3})
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::center)
      .lineLimit(2)
      .accessibilityAddTraits(ui::AccessibilityTrait::header)
      .frame({.maxWidth = ui::infinity});
}

// Clamping alone would let NaN through, so a value that is not finite gives no backdrop; 1.4 gives
// 1 and -0.2 gives 0.
double backdropOpacity(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0; }

}  // namespace

ui::View MVCreateTopBar::body(ui::Context&) const {
  // The clear square balances the close button, to keep the title near the middle. Two title lines
  // of 24 and the padding of 8 just fill the minimum height of 56.
  return ui::HStack({.spacing = 8}, {ui::View(ui::Color::clear()).frame(kTopBarSide, kTopBarSide),
                                     topBarTitle(title),
                                     MVPlainCloseButton{.label = closeLabel, .action = onClose}})
      .padding(ui::EdgeInsets{.top = 4, .leading = 12, .bottom = 4, .trailing = 12})
      .frame({.minHeight = kTopBarMinHeight})
      .background(ui::View(MVColor::page).opacity(backdropOpacity(backdrop)));
}

}  // namespace MarvaneChallengeCards
