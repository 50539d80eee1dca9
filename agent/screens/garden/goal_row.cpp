/*
 * Builds a button from an icon, a title over a progress bar, and the amounts, framed as one
 * rounded card. The middle column takes the width the other two leave. For assistive technology
 * the inner pieces are dropped and the caller's description stands for the whole row, so it has to
 * carry the title and amounts itself.
 */
#include "agent/screens/garden/goal_row.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kGoalRowMaxWidth = 340;
constexpr double kGoalRowMinHeight = 48;
constexpr double kGoalRowRadius = 16;

// Turns any progress into a share the bar can draw: 1.4 becomes 1 and -0.2 becomes 0. NaN is
// caught first because std::clamp would hand it back unchanged.
double savedShare(double progress) {
  return std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
}

ui::View goalRowLabel(const MVGoalRow& row) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                    {ui::Symbol("gift")
                         .font(mvSystemFont(19, ui::FontWeight::bold))
                         .foregroundStyle(MVColor::sunInk)
                         .frame(22, std::nullopt),
                     ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 5},
                                {mvTextStyle(ui::Text(row.title), MVTextStyle::caption)
                                     .foregroundStyle(MVColor::text)
                                     .lineLimit(1),
                                 MVProgressBar(savedShare(row.progress), MVColor::sunInk, 8)})
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     mvTextStyle(ui::Text(row.amounts), MVTextStyle::caption)
                         .monospacedDigit()
                         .foregroundStyle(MVColor::text2)
                         .fixedSize()})
      .padding({.top = 10, .leading = 14, .bottom = 10, .trailing = 14})
      .frame({.maxWidth = kGoalRowMaxWidth, .minHeight = kGoalRowMinHeight});
}

}  // namespace

ui::View MVGoalRow::body(ui::Context&) const {
  // One shape serves the fill, the border and the hit area, so the tappable region ends at the
  // drawn edge.
  const ui::Shape card = ui::RoundedRectangle(kGoalRowRadius);
  // An unset action is replaced by an empty lambda, so a press has something callable to run.
  return ui::Button(
             goalRowLabel(*this)
                 .background(ui::fill(card, MVColor::surface))
                 .overlay(ui::strokeBorder(card, MVColor::line, 2))
                 .contentShape(card),
             action ? action : [] {})
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneGarden
