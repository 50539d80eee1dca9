#pragma once

// The sizes, animations and waits every media piece shares.
//
//   picture.frame(MVMediaMetrics::ring, MVMediaMetrics::ring)
//   overlay.animation(MVMediaMotion::disc(), phase)

#include <array>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVMediaMetrics {
inline constexpr double inset = 4;    // taken off a bubble's radius where media touches it
inline constexpr double corner = 14;  // a media corner that touches no bubble edge
inline constexpr double gap = 2;      // between album tiles
inline constexpr double tallest = MVChatMediaSizes::tallest;
inline constexpr double widest = MVChatMediaSizes::widest;
inline constexpr double tinyPixels = MVChatMediaSizes::tinyPixels;
inline constexpr double tinyMinimum = MVChatMediaSizes::tinyMinimum;
inline constexpr double capsuleHeight = 20;
inline constexpr double capsuleSide = 7;
inline constexpr double capsuleInset = 6;
inline constexpr double playDisc = 52;
inline constexpr double retryDisc = 44;
inline constexpr double tileRetryDisc = 36;
inline constexpr double ring = 28;
// The full-screen viewer's spacing after a chip, above the caption and above the reactions.
inline constexpr double afterChip = 2;
inline constexpr double toCaption = 8;
inline constexpr double toReactions = 6;
}  // namespace MVMediaMetrics

namespace MVMediaMotion {
// Seconds of loading before the progress ring may show.
inline constexpr double ringDelay = 1.2;
// The waits before the first and the second automatic retry.
inline constexpr std::array<double, 2> quietRetries{1, 4};
// The overlay of a picture (ring, retry disc, play disc) changing.
inline ui::Animation disc() { return ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2); }
// A loaded picture fading in: from the disk cache (true) or the network (false).
inline ui::Animation arrival(bool fromDisk) {
  return ui::Animation::easeOut(fromDisk ? 0.12 : 0.22);
}
}  // namespace MVMediaMotion

// A fraction for drawing and speaking: within 0 to 1, and 0 for one that is not a number.
double mvMediaFraction(double fraction);

}  // namespace MarvaneDesign
