#pragma once

// Paces a multi-step operation shown as a column of rows. The caller reports, at whatever
// moments its work learns them, that steps are done or failed; the plan turns those moments
// into rows that enter one after another on a fixed cadence, work visibly for a while, tick
// so that each tick can be seen, and an end (or failed) moment after a short pause. A skip
// collapses the pacing: from then on whatever is done shows at once. Everything is a pure
// function of its inputs and of the elapsed time t in integer milliseconds.
//
//   MVTickPlan plan = MVTickPlan::make({0, 0, 0}, {}, MVTickTimes::noSkip);
//   plan.tick;          // 1150, 2050, 2950
//   plan.buttonAt();    // 3600

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

using MVMillis = std::int64_t;
using MVMoments = std::vector<std::optional<MVMillis>>;

namespace MVTickTimes {
inline constexpr MVMillis firstRow = 400;
inline constexpr MVMillis rowGap = 900;
inline constexpr MVMillis minWork = 750;
inline constexpr MVMillis afterTick = 150;
inline constexpr MVMillis toEnd = 350;
inline constexpr MVMillis toButton = 300;
inline constexpr MVMillis fadeOut = 250;
inline constexpr MVMillis settleAfterButton = 500;
inline constexpr MVMillis noSkip = std::numeric_limits<MVMillis>::max();
}  // namespace MVTickTimes

enum class MVTickRowState { hidden, working, ticked, failed };

struct MVTickPlan {
  MVMoments appear;
  MVMoments tick;
  MVMoments fail;
  std::optional<MVMillis> end;
  std::optional<MVMillis> failed;
  friend bool operator==(const MVTickPlan&, const MVTickPlan&) = default;

  // One entry per entry of `doneAt`; `failAt` may be shorter (a missing entry is absent).
  // `skip` is the skip's time, MVTickTimes::noSkip without one, 0 under reduce motion.
  static MVTickPlan make(const MVMoments& doneAt, const MVMoments& failAt, MVMillis skip);

  std::optional<MVMillis> phaseMoment() const { return end ? end : failed; }
  std::optional<MVMillis> buttonAt() const;

  int ticksPassed(MVMillis t) const;
  bool failurePassed(MVMillis t) const;
  double workingHeadOpacity(MVMillis t) const;
  bool buttonShown(MVMillis t) const;
  MVMillis buttonEffectTime(MVMillis t) const;  // −1 without a phase moment
  bool settled(MVMillis t) const;
  MVMillis rowEffectTime(std::size_t row, MVMillis t) const;  // −1 before the row is planned
  MVTickRowState rowState(std::size_t row, MVMillis t) const;
};

// Whether the working indicator has come in, and whether it may move.
struct MVTickBobState {
  bool entered = false;
  bool reduceMotion = false;
};
// The working indicator's bob: up to 8 points, once every 2.6 s.
double tickBob(MVMillis t, MVTickBobState state);

// Entrance: fades in while rising 10 points over 360 ms; hidden before its start (t < 0).
ui::View ActIn(ui::View view, MVMillis t, bool still);
// The check mark's pop: grows to 1.18 in 252 ms and settles to its size by 420 ms.
ui::View ActDone(ui::View view, MVMillis t, bool still);

// ActIn's progress and ActDone's scale and opacity at t.
double actInProgress(MVMillis t, bool still);
struct MVPop {
  double scale = 1, opacity = 1;
};
MVPop actDonePop(MVMillis t, bool still);

}  // namespace MarvaneDesign
