/*
 * Draws a tile beside two bars, applies the loading effect, and then sets the row's side padding,
 * least height and spoken state. The caller varies only the first bar and whether the row speaks.
 */
#include "agent/screens/wide_threads/wide_community_row_skeleton.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kCommunityBoneTile = 44;
constexpr double kCommunityBoneRadius = 12;
constexpr double kCommunityBoneSpacing = 12;
constexpr double kCommunityBoneBars = 8;
constexpr double kCommunityBoneSide = 14;
// A minimum, not a fixed height. The bars take 14 + 8 + 10 = 32 points, less than the 44 of the
// tile, so the tile sets the content's height and 34 points are left over.
constexpr double kCommunityBoneHeight = 78;
constexpr double kCommunityBoneSecond = 0.3;

}  // namespace

ui::View MVWideCommunityRowSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::View bones = ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = kCommunityBoneSpacing},
      {ui::fill(ui::RoundedRectangle(kCommunityBoneRadius), skeletonFill(env.get<mvLayout>()))
           .frame(kCommunityBoneTile, kCommunityBoneTile),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kCommunityBoneBars},
                  {ui::View(MVThreadBar{.share = share, .height = 14}),
                   ui::View(MVThreadBar{.share = kCommunityBoneSecond, .height = 10})})});
  // The label and the hidden flag both follow spoken and must change together: a silent row has an
  // empty label and is also hidden, so a list with one spoken row is read as "Loading" once.
  return mvSkeletonLoading(bones)
      .padding(ui::Edges::horizontal(), kCommunityBoneSide)
      .frame({.maxWidth = ui::infinity,
              .minHeight = kCommunityBoneHeight,
              .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spoken ? kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key)
                                 : std::string())
      .accessibilityHidden(!spoken);
}

}  // namespace MarvaneWideThreads
