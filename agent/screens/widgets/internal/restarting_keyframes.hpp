#pragma once

// Keyframes that start anew from the value they show when their trigger changes mid-way,
// rather than from the track's first value: a second squeeze or hop picks up where the first
// one is. The memory is the view's own state (one per animation), written as frames are built
// and never read by anyone else.
//
//   static constexpr ui::StateKey<std::shared_ptr<KeyframeMemory<int>>> kHop{"hop"};
//   auto memory = ctx.state(kHop, std::make_shared<KeyframeMemory<int>>()).get();
//   restartingKeyframes(memory, landed, hopTrack, [v](double h) { return v.offset(0, h); });

#include <functional>
#include <memory>
#include <optional>

#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets::internal {

template <class V>
struct KeyframeMemory {
  std::optional<V> trigger{};  // as of the last build
  double shown = 0;            // the value last shown
  double from = 0;             // where the keyframes since the last change started
};

template <class V>
ui::View restartingKeyframes(const std::shared_ptr<KeyframeMemory<V>>& memory, const V& trigger,
                             ui::KeyframeTrack track, std::function<ui::View(double)> content) {
  if (!memory->trigger) {
    memory->shown = memory->from = track.initial;
  } else if (!(*memory->trigger == trigger)) {
    memory->from = memory->shown;
  }
  memory->trigger = trigger;
  track.initial = memory->from;
  return ui::KeyframeAnimator(trigger, std::move(track),
                              [memory, content = std::move(content)](double value) {
                                memory->shown = value;
                                return content(value);
                              });
}

}  // namespace MarvaneWidgets::internal
