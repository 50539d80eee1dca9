#pragma once

// The desktop moments' measures, for the composing application and for the kit's own views
// that use the same values (the stage's glow and hairline, the problem block's line, the
// moment words' lines).
//
//   .frame({.maxWidth = MVWideMetrics::pageWidest})

#include "agent/ui/color.hpp"

namespace MarvaneChallengePage {

namespace MVWideMetrics {
inline constexpr double pageWidest = 820;
inline constexpr double stageWidth = 280;
inline constexpr double problemLineWidest = 320;
inline constexpr double footGap = 34;
inline constexpr double lineSize = 22;
inline constexpr int linesMost = 6;
inline constexpr double glowCentre = 0.62;
inline constexpr double glowWidest = 560;
inline constexpr double verticalInset = 32;
inline constexpr double hairline = 1;
const ui::Color& pane();  // #F7F6FA, dark #222125
}  // namespace MVWideMetrics

}  // namespace MarvaneChallengePage
