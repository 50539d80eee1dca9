/*
 * Builds the placeholder as a list of bars from top to bottom, then stacks the list and hands it
 * to the loading effect. The stack adds no spacing, so each bar below the head carries its own
 * distance from the one above. The padding comes from the real row's metrics, which keeps the two
 * in line when the words arrive.
 */
#include "agent/screens/wide_threads/wide_thread_row_skeleton.hpp"

#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/screens/wide_threads/wide_thread_row.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kWideBoneMark = 18;
constexpr double kWideBoneMarkRadius = 5;
constexpr double kWideBoneSpacing = 6;

// The gap is top padding because the gaps differ: 12 above the title, 14 and 8 in the excerpt, 16
// above the counts.
ui::View bone(MVThreadBar bar, double top) {
  return ui::View(bar).padding(ui::Edges::only(ui::Edge::top), top);
}

}  // namespace

ui::View MVWideThreadRowSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  std::vector<ui::View> bars{
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = kWideBoneSpacing},
          {ui::fill(ui::RoundedRectangle(kWideBoneMarkRadius), skeletonFill(env.get<mvLayout>()))
               .frame(kWideBoneMark, kWideBoneMark),
           ui::View(MVThreadBar{.width = 132, .height = 10})}),
      bone({.share = 0.68, .height = 14}, 12)};
  if (excerpt) {
    bars.push_back(bone({.share = 0.94, .height = 10}, 14));
    bars.push_back(bone({.share = 0.58, .height = 10}, 8));
  }
  bars.push_back(bone({.width = 120, .height = 10}, 16));
  // The children are ignored and one label takes their place, so the bars are read as a single
  // element.
  return mvSkeletonLoading(
             ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                        std::move(bars)))
      .padding(MVWideThreadRowMetrics::padding)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key));
}

}  // namespace MarvaneWideThreads
