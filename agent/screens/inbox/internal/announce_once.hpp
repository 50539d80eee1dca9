#pragma once

// Reads `text` out once each time the view that calls it appears: the flag lives with the
// view's identity, so a view shown again is new and speaks again, while a change of its text
// as it stays on screen says nothing.

#include <string>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox::internal {

inline void announceOnAppearing(ui::Context& ctx, const std::string& text) {
  static constexpr ui::StateKey<bool> kAnnounced{"announced"};
  auto announced = ctx.state(kAnnounced, false);
  if (announced.get()) return;
  ctx.announce(text);
  announced.set(true);
}

}  // namespace MarvaneInbox::internal
