/*
 * Stacks a heading, a cohort bar and an optional line inside a standard card, then merges them for
 * accessibility. The bar is hidden from screen readers, so only the heading and the line are read,
 * and the split between the three counts is heard only if the caller words it there.
 */
#include "agent/screens/challenge_page/crowd_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_page/cohort_bar.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVCrowdCard::body(ui::Context&) const {
  // The stack's own spacing is 0, so the bar's padding makes the gaps: 12 points above it and 8
  // below, the latter staying even without a line.
  std::vector<ui::View> parts{
      ui::Text(title)
          .font(mvNumber(22, ui::TextStyle::title2))
          .monospacedDigit()
          .foregroundStyle(MVColor::text)
          .accessibilityAddTraits(ui::AccessibilityTrait::header),
      ui::View(MVCohortBar{.standing = standing, .seeds = seeds, .quiet = quiet})
          .padding(ui::EdgeInsets{.top = 12, .leading = 0, .bottom = 8, .trailing = 0})};
  if (line)
    parts.push_back(ui::Text(*line)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .fixedSize({.horizontal = false, .vertical = true}));
  return ui::View(MVCard{.look = MVCard::Look::standard,
                         .radius = 24,
                         .padding = 14,
                         .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(),
                                                .spacing = 0},
                                               std::move(parts))
                                        .padding(ui::Edges::horizontal(), 2)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChallengePage
