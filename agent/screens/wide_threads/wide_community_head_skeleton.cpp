/*
 * Draws the bones of a community head, then wraps them in three layers: the loading effect, the
 * delayed appearance, and one spoken label over the whole. The environment supplies both the
 * tile's fill, which depends on the layout, and the word that is read out.
 */
#include "agent/screens/wide_threads/wide_community_head_skeleton.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/thread_bar.hpp"
#include "agent/kit/wide/wide_shimmer.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

// These sizes are kept by hand apart from the real head's; the 16 points between tile and words
// match its title row, so a change there needs one here too.
constexpr double kHeadBoneTile = 72;
constexpr double kHeadBoneRadius = 20;
constexpr double kHeadBoneSpacing = 16;
constexpr double kHeadBoneBars = 12;
constexpr double kHeadBoneIntroTop = 24;

}  // namespace

ui::View MVWideCommunityHeadSkeleton::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const ui::View bones = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {ui::HStack(
           {.alignment = ui::VerticalAlignment::center(), .spacing = kHeadBoneSpacing},
           {ui::fill(ui::RoundedRectangle(kHeadBoneRadius), skeletonFill(env.get<mvLayout>()))
                .frame(kHeadBoneTile, kHeadBoneTile),
            ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kHeadBoneBars},
                       {ui::View(MVThreadBar{.width = 200, .height = 20}),
                        ui::View(MVThreadBar{.width = 120, .height = 10})})}),
       ui::View(MVThreadBar{.share = 0.7, .height = 12})
           .padding(ui::Edges::only(ui::Edge::top), kHeadBoneIntroTop)});
  // The delay goes outside the loading effect and so holds back the whole placeholder. The bones
  // are ignored by accessibility, which leaves the label as the one thing read.
  return mvWideOnlyAppearsAfter(
             mvSkeletonLoading(bones).frame(
                 {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key));
}

}  // namespace MarvaneWideThreads
