/*
 * Turns the times at which steps finished or failed into moments for rows, ticks and a closing
 * phase, then answers what shows at time t. make walks the steps in order, each row's entrance
 * depending on the tick before it, and the queries only compare t with the stored moments. An
 * unplanned moment is absent; the effect times turn that into -1, which the entrance curve draws
 * as hidden.
 */
#include "agent/kit/sheets/tick_plan.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/ui/motion.hpp"

namespace MarvaneDesign {

namespace {

using namespace MVTickTimes;

// hi when x ≥ hi, else the larger of lo and x.
MVMillis clamp(MVMillis x, MVMillis lo, MVMillis hi) { return x >= hi ? hi : std::max(lo, x); }

// a + b, held at the largest integer rather than overflowing past it.
MVMillis plus(MVMillis a, MVMillis b) {
  return a > std::numeric_limits<MVMillis>::max() - b ? std::numeric_limits<MVMillis>::max()
                                                      : a + b;
}

bool reached(const std::optional<MVMillis>& at, MVMillis t) { return at && t >= *at; }

std::optional<MVMillis> entry(const MVMoments& list, std::size_t i) {
  return i < list.size() ? list[i] : std::nullopt;
}

double bezier(ui::Point c1, ui::Point c2, double x) {
  return ui::bezierTiming(c1.x, c1.y, c2.x, c2.y, x);
}

}  // namespace

MVTickPlan MVTickPlan::make(const MVMoments& doneAt, const MVMoments& failAt, MVMillis skip) {
  const std::size_t n = doneAt.size();
  MVTickPlan p{MVMoments(n), MVMoments(n), MVMoments(n), std::nullopt, std::nullopt};
  if (n == 0) return p;
  // k is when the next row enters; a skip earlier than the first row's time pulls it forward.
  MVMillis k = std::min<MVMillis>(std::max<MVMillis>(skip, 0), firstRow);
  for (std::size_t j = 0; j < n; ++j) {
    p.appear[j] = k;
    // The earliest result for this row: 750 ms after it enters, or sooner with a skip. A row
    // entering at 1300 with a skip at 1500 may tick at 1500 instead of 2050.
    const MVMillis c = clamp(skip, k, plus(k, minWork));
    if (doneAt[j]) {
      const MVMillis tick = std::max(*doneAt[j], c);
      p.tick[j] = tick;
      const MVMillis slot = firstRow + rowGap * static_cast<MVMillis>(j + 1);
      // The next row waits for its slot and for 150 ms after this tick, unless a skip cuts that
      // short, but never enters before this tick. A first step done at 5000 lets the second row in
      // at 5150, not at its slot of 1300.
      k = std::max(tick, std::min(std::max(plus(tick, afterTick), slot), skip));
      continue;
    }
    if (auto f = entry(failAt, j)) p.fail[j] = std::max(*f, c);
    // The first unfinished step ends the plan, so later rows stay hidden even if their steps are
    // done, and end and failed are never both set.
    break;
  }
  if (std::all_of(p.tick.begin(), p.tick.end(), [](const auto& t) { return t.has_value(); })) {
    const MVMillis last = *p.tick.back();
    p.end = clamp(skip, last, plus(last, toEnd));
  }
  for (const auto& f : p.fail)
    if (f) {
      p.failed = clamp(skip, *f, plus(*f, toEnd));
      break;
    }
  return p;
}

std::optional<MVMillis> MVTickPlan::buttonAt() const {
  if (auto m = phaseMoment()) return plus(*m, toButton);
  return std::nullopt;
}

int MVTickPlan::ticksPassed(MVMillis t) const {
  return static_cast<int>(
      std::count_if(tick.begin(), tick.end(), [t](const auto& at) { return reached(at, t); }));
}

bool MVTickPlan::failurePassed(MVMillis t) const {
  return std::any_of(fail.begin(), fail.end(), [t](const auto& at) { return reached(at, t); });
}

double MVTickPlan::workingHeadOpacity(MVMillis t) const {
  const auto m = phaseMoment();
  if (!m) return 1;
  return 1 - std::clamp(static_cast<double>(t - *m) / static_cast<double>(fadeOut), 0.0, 1.0);
}

bool MVTickPlan::buttonShown(MVMillis t) const { return reached(buttonAt(), t); }

MVMillis MVTickPlan::buttonEffectTime(MVMillis t) const {
  const auto b = buttonAt();
  return b ? t - *b : -1;
}

bool MVTickPlan::settled(MVMillis t) const {
  const auto b = buttonAt();
  return b && t >= plus(*b, settleAfterButton);
}

MVMillis MVTickPlan::rowEffectTime(std::size_t row, MVMillis t) const {
  const auto a = entry(appear, row);
  return a ? t - *a : -1;
}

MVTickRowState MVTickPlan::rowState(std::size_t row, MVMillis t) const {
  if (!reached(entry(appear, row), t)) return MVTickRowState::hidden;
  if (reached(entry(fail, row), t)) return MVTickRowState::failed;
  if (reached(entry(tick, row), t)) return MVTickRowState::ticked;
  return MVTickRowState::working;
}

double tickBob(MVMillis t, MVTickBobState state) {
  if (!state.entered || state.reduceMotion) return 0;
  // The second remainder keeps the phase from 0 up to 1 for negative t too.
  const double phase = static_cast<double>(((t % 2600) + 2600) % 2600) / 2600;
  return -8 * std::sin(phase * std::numbers::pi);
}

double actInProgress(MVMillis t, bool still) {
  // Tested before still, so what has no moment yet stays hidden under reduce motion.
  if (t < 0) return 0;
  if (still) return 1;
  return bezier({0.05, 0.7}, {0.1, 1}, std::min(1.0, static_cast<double>(t) / 360));
}

MVPop actDonePop(MVMillis t, bool still) {
  const double d = still ? 1 : static_cast<double>(std::max<MVMillis>(t, 0)) / 420;
  auto c = [](double x) { return bezier({0.34, 1.56}, {0.64, 1}, x); };
  if (still || d > 1) return {1, 1};
  // The curve's 1.56 control value can carry it above 1, so opacity is capped while the scale may
  // overshoot.
  if (d < 0.6) return {1.18 * c(d / 0.6), std::min(1.0, c(d / 0.6))};
  return {1.18 - 0.18 * c((d - 0.6) / 0.4), 1};
}

ui::View ActIn(ui::View view, MVMillis t, bool still) {
  const double p = actInProgress(t, still);
  return view.opacity(p).offset(0, (1 - p) * 10);
}

ui::View ActDone(ui::View view, MVMillis t, bool still) {
  const MVPop pop = actDonePop(t, still);
  return view.scaleEffect(pop.scale, pop.scale).opacity(pop.opacity);
}

}  // namespace MarvaneDesign
