/*
 * Chooses between a stack and a row by the environment's page width, and cleans each width before
 * it reaches a frame.
 */
#include "agent/screens/challenge_page/wide_moment_layout.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/page_layout.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kMomentSideInset = 56;
constexpr double kMomentStackInset = 24;

// Turns negative, infinite and NaN widths into 0.
double widthOrNone(double width) { return std::isfinite(width) && width > 0 ? width : 0; }

}  // namespace

// With a stageWidth of 280, a room of 300 gives 252, a room of 400 gives 280 and a room of 40
// gives 0.
double MVWideMomentLayout::stackedStageWidth() const {
  // A room narrower than the padding leaves the stage no width rather than a negative one.
  return std::min(widthOrNone(room - 2 * kMomentStackInset), widthOrNone(stageWidth));
}

ui::View MVWideMomentLayout::body(ui::Context& ctx) const {
  // The stack uses its own gap of 24 and ignores spacing and alignment; room matters only here.
  if (ctx.environment().get<mvPageWidth>() == MVPageWidth::compact)
    return ui::VStack({.spacing = 24}, {stage.frame({.maxWidth = stackedStageWidth()}),
                                        words.frame({.maxWidth = widthOrNone(wordsWidth)})})
        .padding(ui::Edges::horizontal(), kMomentStackInset)
        .frame({.maxWidth = ui::infinity});
  // With 0.0 as the first argument, max also turns a NaN spacing into 0.
  return ui::HStack({.alignment = alignment, .spacing = std::max(0.0, spacing)},
                    {stage.frame(widthOrNone(stageWidth), std::nullopt),
                     words.frame({.maxWidth = widthOrNone(wordsWidth),
                                  .alignment = ui::Alignment::leading()})})
      .padding(ui::Edges::horizontal(), kMomentSideInset)
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneChallengePage
