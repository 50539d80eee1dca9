#pragma once

// A desktop moment's column: a stage floating centred above a foot that rests at the bottom,
// at least as tall as the window and scrolling when it needs more (never when drawn still).
//
//   MVWideStageMoment{.stage = MVWideStage::lilac(MVWideStage::Align::center, words),
//                     .foot = keys}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

// The moments' measures: the least gap above the foot, the room under it, and a stage height
// for callers.
namespace MVWideStageMetrics {
inline constexpr double footGap = 32;
inline constexpr double footRoom = 44;
inline constexpr double stageHeight = 238;
}  // namespace MVWideStageMetrics

struct MVWideStageMoment {
  ui::View stage{};
  ui::View foot{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
