/*
 * Draws grey shapes in the order and spacing of a loaded row, under one loading effect and one
 * spoken label. Its measures repeat the row's own: 24 for the byline, 8 between parts, 12 above
 * and below, 16 at the sides. Keep them in step, or the list shifts when the threads replace the
 * placeholders.
 */
#include "agent/screens/threads/thread_row_skeleton.hpp"

#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// Two bars whose widths are shares of the space available. Total height is both bars, the gap and
// the padding twice: the title's 14, 8 and 2 make 28 + 8 + 4 = 40, and the excerpt's 10, 9 and 3
// make 35.
ui::View bars(double first, double second, double height, double spacing, double padding) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                    {ui::View(MVThreadBar{.share = first, .height = height}),
                     ui::View(MVThreadBar{.share = second, .height = height})})
      .padding(ui::Edges::vertical(), padding);
}

}  // namespace

ui::View MVThreadRowSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::Color& bone = skeletonFill(env.get<mvLayout>());
  const auto capsule = ui::fill(ui::Capsule(), bone).frame(64, 36);
  std::vector<ui::View> rows{
      ui::HStack({.spacing = 8}, {ui::fill(ui::Circle(), bone).frame(24, 24),
                                  ui::View(MVThreadBar{.width = 120, .height = 10})})
          .frame(std::nullopt, 24),
      bars(0.9, 0.55, 14, 8, 2)};
  if (excerpt) rows.push_back(bars(0.84, 0.5, 10, 9, 3));
  rows.push_back(ui::HStack({.spacing = 8}, {capsule, capsule}));
  // The loading effect wraps the shapes before the margins are added. The children are then
  // ignored by accessibility, so a reader hears the one label instead of each shape.
  return mvSkeletonLoading(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                        std::move(rows)))
      .padding(ui::Edges::vertical(), 12)
      .padding(ui::Edges::horizontal(), 16)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), "Loading"));
}

}  // namespace MarvaneThreads
