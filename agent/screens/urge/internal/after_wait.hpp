#pragma once

// The room's one-off delays: a step that follows a wait on the motion clock.
//
//   ui::task([popped](ui::TaskToken token) {
//     internal::afterWait(token, 0.6, [popped] { popped.set(true); });
//   })
//
// The room's pieces finish their step even when the wait is cut short, but a task is cut
// short only when its view leaves the tree, and then the state the step would write has gone
// with it: writing it would only wake the host for a view no one sees, or reach a host that
// has itself gone. So the step runs when the wait ends and never after the view has gone;
// the token's sleep holds to both.

#include <functional>
#include <utility>

#include "agent/ui/lifecycle.hpp"

namespace MarvaneUrge::internal {

inline void afterWait(const ui::TaskToken& token, double seconds, std::function<void()> step) {
  token.sleep(seconds, std::move(step));
}

}  // namespace MarvaneUrge::internal
