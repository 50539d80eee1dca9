/*
 * Decides from scroll samples when the chrome folds, and publishes the result. The view wrapper
 * watches wheel events and scroll geometry; a wheel event marks the coming move as the reader's,
 * the geometry becomes a sample, and the observable passes both to the logic. The logic tracks the
 * current run in one direction, and observers are told only when its answer differs from the
 * published one.
 */
#include "agent/screens/community/chrome_fold.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/ui/event_monitor.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneCommunity {

MVChromeFoldLogic::Sample MVChromeFoldLogic::Sample::of(const ui::ScrollGeometry& geometry) {
  const ui::EdgeInsets& insets = geometry.contentInsets;
  // The offset is measured so that rest at the top is 0: an offset of -50 under a top inset of 50
  // gives 0. Content of 1000 with that inset in a container of 800 gives a range of 250.
  return {.fromTop = geometry.contentOffset.y + insets.top,
          .range = geometry.contentSize.height + insets.top + insets.bottom -
                   geometry.containerSize.height};
}

bool MVChromeFoldLogic::take(Sample sample, bool driven) {
  // Too short to fold, or not a number (the comparison is false for NaN).
  if (!(sample.range > foldAfter + travel)) {
    // With the default thresholds the range must exceed 64 + 28 = 92. The last position is dropped
    // as well, so the next usable sample only sets a new baseline.
    reset();
    return false;
  }
  // A position that is not a number is no position: it is neither a move nor the top.
  if (!std::isfinite(sample.fromTop)) return folded;
  // Clamping hides the bounce at the end: with a range of 500, springing back from 530 to 500 is
  // no upward movement.
  const double p = std::min(sample.range, std::max(sample.fromTop, 0.0));
  if (sample.fromTop <= unfoldWithin) {
    folded = false;
    runStart.reset();
    runDown.reset();
    last = p;
    return false;
  }
  // An undriven move ends the run but still updates the position, so the page's own jump is not
  // counted in the reader's next step.
  if (!driven || !last) {
    runStart.reset();
    runDown.reset();
    last = p;
    return folded;
  }
  const double d = p - *last;
  // Tiny steps move the position but leave the run's start alone, so they still add to a run
  // already under way.
  if (std::abs(d) < 0.5) {
    last = p;
    return folded;
  }
  const bool down = d > 0;
  if (!runDown || *runDown != down) {
    runDown = down;
    // The run starts at the previous position, so the step that turns the direction counts in
    // full: from 60 to 90 is 30 points, enough to fold.
    runStart = *last;
  }
  const double anchor = runStart.value_or(*last);
  last = p;
  if (std::abs(p - anchor) < travel) return folded;
  // A downward run that is long enough but ends at or before 64 changes nothing. From 30 to 60 the
  // chrome stays open, and the same run folds it once past 64.
  if (!down)
    folded = false;
  else if (p > foldAfter)
    folded = true;
  return folded;
}

void MVChromeFoldLogic::reset() {
  folded = false;
  last.reset();
  runStart.reset();
  runDown.reset();
}

void MVChromeFoldLogic::unfold() {
  folded = false;
  runStart.reset();
  runDown.reset();
}

void MVChromeFold::setFolded(bool folded) {
  if (folded == folded_) return;
  folded_ = folded;
  notifyChanged();
}

void MVChromeFold::setPhase(ui::ScrollPhase phase) {
  driven_ = phase == ui::ScrollPhase::tracking || phase == ui::ScrollPhase::decelerating;
}

void MVChromeFold::take(MVChromeFoldLogic::Sample sample) {
  setFolded(logic_.take(sample, driven_));
}

void MVChromeFold::reset() {
  logic_.reset();
  setFolded(false);
}

// The logic and the published flag are cleared together; with the logic still folded, the next
// sample could publish the fold again.
void MVChromeFold::unfold() {
  logic_.unfold();
  setFolded(false);
}

namespace {

struct ChromeFoldFeed {
  ui::View scroller;
  std::shared_ptr<MVChromeFold> fold;
  bool enabled = false;

  ui::View body(ui::Context& ctx) const {
    if (!fold) return scroller;
    const bool active = enabled && !ctx.environment().screenReaderRunning;
    const std::weak_ptr<MVChromeFold> weak = fold;
    return scroller
        // The wheel reaches this monitor before the scroll view moves: the move it makes is
        // the reader's, and the next sample is taken as driven.
        .modifier(ui::onEventMonitor([weak](const ui::MonitoredEvent& e) {
          if (e.kind == ui::MonitoredEvent::Kind::wheel)
            if (const auto f = weak.lock()) f->setDriven(true);
          return false;
        }))
        .modifier(ui::onScrollGeometryChange(
            [](const ui::ScrollGeometry& g) { return MVChromeFoldLogic::Sample::of(g); },
            [weak, active](MVChromeFoldLogic::Sample, MVChromeFoldLogic::Sample now) {
              const auto f = weak.lock();
              if (!f) return;
              if (active) f->take(now);
              // Cleared after the sample is used, and also while inactive, so a wheel event is not
              // carried over to later moves.
              f->setDriven(false);
            }))
        .modifier(ui::onChange(active, [weak](bool, bool now) {
          if (const auto f = weak.lock(); f && !now) f->reset();
        }));
  }
};

}  // namespace

ui::View mvChromeFold(ui::View scroller, std::shared_ptr<MVChromeFold> fold, bool enabled) {
  return ui::View(ChromeFoldFeed{std::move(scroller), std::move(fold), enabled});
}

}  // namespace MarvaneCommunity
