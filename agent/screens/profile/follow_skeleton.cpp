#include "agent/screens/profile/follow_skeleton.hpp"

#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/internal/follow_measures.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kSkeletonAvatar = 36;
constexpr double kSkeletonGap = 12;
constexpr double kSkeletonBarGap = 7;
constexpr double kSkeletonNameBar = 13;
constexpr double kSkeletonLineBar = 10;
constexpr double kSkeletonRowHeight = 64;
}  // namespace

// The same seed gives the same widths, so a row keeps its shape from one build to the next. For -5
// the remainder is -1, which becomes 3 and picks 84 and 60.
MVSkeletonBars skeletonBars(long long seed) {
  static constexpr MVSkeletonBars kBars[] = {{120, 76}, {96, 64}, {140, 84}, {84, 60}};
  // Seed % 4 is negative for a negative seed; brought into 0 ... 3 it indexes the list.
  return kBars[((seed % 4) + 4) % 4];
}

ui::View MVFollowButtonSkeleton::body(ui::Context&) const {
  const internal::FollowMeasures& m = internal::followMeasures(size);
  const bool large = size == MVFollowButton::Size::large;
  ui::View face = ui::fill(ui::RoundedRectangle(m.radius), MVColor::hairline)
                      .accessibilityIdentifier("follow-skeleton");
  // The large size fills the width on offer, and its skeleton width of 0 in the measures is not
  // read.
  face = large ? face.frame({.maxWidth = ui::infinity}).frame(std::nullopt, m.faceHeight)
               : face.frame(m.skeletonWidth, m.faceHeight);
  // Matches the space a real button keeps for its lip, so the list does not jump when the button
  // replaces it: 48 and 4 make 52.
  face = face.padding(ui::Edges::only(ui::Edge::bottom), m.depth);
  if (!large) face = face.frame({.minHeight = 44});
  return mvLoadingPulse(face);
}

ui::View mvPersonRowSkeleton(long long seed) {
  const MVSkeletonBars bars = skeletonBars(seed);
  return mvLoadingPulse(
      ui::HStack(
          {.spacing = kSkeletonGap},
          {ui::fill(ui::Circle(), MVColor::well).frame(kSkeletonAvatar, kSkeletonAvatar),
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kSkeletonBarGap},
                      {ui::fill(ui::Capsule(), MVColor::well)
                           .frame(bars.name, kSkeletonNameBar)
                           .accessibilityIdentifier("skeleton-name"),
                       ui::fill(ui::Capsule(), MVColor::well)
                           .frame(bars.line, kSkeletonLineBar)
                           .accessibilityIdentifier("skeleton-line")})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
          .frame({.minHeight = kSkeletonRowHeight}));
}

}  // namespace MarvaneProfile
