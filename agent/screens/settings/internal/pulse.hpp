#pragma once

// The breathing of a placeholder, which the usage skeleton and mvLoadingPulse share.

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings::internal {

// The pulse itself, kept apart from its words so the placeholder's parts can each breathe
// while the skeleton reads as a whole.
struct Pulse {
  ui::View content;
  ui::View body(ui::Context& ctx) const {
    if (ctx.environment().reduceMotion) return content.opacity(0.7);
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    return content.opacity(shown.get() ? 0.45 : 1)
        .animation(ui::Animation::easeInOut(0.9).repeatForever(true), shown.get())
        .modifier(ui::onAppear([shown] { shown.set(true); }));
  }
};

}  // namespace MarvaneSettings::internal
