/*
 * Builds views whose content depends on the motion clock. Each build reads the clock, works out
 * the time or track value to show, asks the graph for another update while more change is due, and
 * builds the content from it as child 0. The tick shown and the start of a play live in the
 * graph's slot for the view's identity, so they carry over from one build to the next.
 */
#include "agent/ui/timeline.hpp"

#include <algorithm>
#include <cmath>

#include "agent/ui/internal/node.hpp"

namespace ui {

namespace {

using internal::BuildScope;

double clockNow(const BuildScope& s) {
  const MotionClock* clock = s.graph().services().clock;
  return clock ? clock->now() : 0;
}

// A double kept in a view's slot across builds.
double& kept(internal::Graph::Slot& slot, const char* name, double initial) {
  // `initial` counts only on the first call for a name. The cast is unchecked, so a name used here
  // must hold nothing but a double.
  auto& box = slot.values[name];
  if (!box) box = std::make_shared<double>(initial);
  return *std::static_pointer_cast<double>(box);
}

class TimelineImpl final : public internal::ViewImpl {
 public:
  TimelineImpl(TimelineSchedule schedule, std::function<View(const TimelineContext&)> content)
      : schedule_(schedule), content_(std::move(content)) {}

  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto& slot = s.graph().touch(s.id());
    const double now = clockNow(s);
    // A timeline paused from its first build shows that build's time, and later paused builds
    // leave it alone.
    double& shown = kept(slot, "date", now);
    if (!schedule_.paused) {
      if (schedule_.kind == TimelineSchedule::Kind::periodic) {
        // The floor of a millisecond keeps the division below from meeting zero and puts the next
        // tick after this one.
        const double step = std::max(schedule_.interval, 1e-3);
        // With start 0, step 1 and now 2.7, two ticks have passed: 2 is shown and the next update
        // is asked for at 3. Before the start the count is held at 0, so the start itself is
        // shown.
        const double ticks = std::floor(std::max(0.0, now - schedule_.start) / step);
        shown = schedule_.start + ticks * step;
        s.graph().requestUpdate(shown + step);
      } else {
        shown = now;
        s.graph().requestUpdate(now + std::max(0.0, schedule_.interval));
      }
    }
    // The wall clock at the tick shown: a paused or periodic timeline shows an earlier tick.
    const MotionClock* clock = s.graph().services().clock;
    const platform::Date wall = clock ? clock->wallDate().adding(shown - now) : platform::Date();
    return internal::buildChild(content_(TimelineContext{shown, wall}), s, 0);
  }

 private:
  TimelineSchedule schedule_;
  std::function<View(const TimelineContext&)> content_;
};

class KeyframeImpl final : public internal::ViewImpl {
 public:
  KeyframeImpl(ErasedValue trigger, KeyframeTrack track, std::function<View(double)> content)
      : trigger_(std::move(trigger)), track_(std::move(track)), content_(std::move(content)) {}

  std::unique_ptr<Node> build(const BuildScope& s) const override {
    auto& slot = s.graph().touch(s.id());
    const double now = clockNow(s);
    // -1 means never played. A changed trigger sets the start to now, which also restarts a track
    // still playing.
    double& start = kept(slot, "start", -1);
    if (slot.changedTo(trigger_)) start = now;
    double value = track_.initial;
    if (start >= 0) {
      value = track_.valueAt(now - start);
      // Once the duration has passed no further update is asked for, so a finished track stops
      // causing builds.
      if (now - start < track_.duration()) s.graph().requestUpdate(now);
    }
    return internal::buildChild(content_(value), s, 0);
  }

 private:
  ErasedValue trigger_;
  KeyframeTrack track_;
  std::function<View(double)> content_;
};

}  // namespace

View TimelineView(TimelineSchedule schedule, std::function<View(const TimelineContext&)> content) {
  return View(std::make_shared<TimelineImpl>(schedule, std::move(content)));
}

View KeyframeAnimatorErased(ErasedValue trigger, KeyframeTrack track,
                            std::function<View(double)> content) {
  return View(
      std::make_shared<KeyframeImpl>(std::move(trigger), std::move(track), std::move(content)));
}

}  // namespace ui
