#include "agent/kit/design/effects/loading_pulse.hpp"

#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

struct Breathing {
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    if (ctx.environment().reduceMotion) return content.opacity(0.7);
    // False until first shown, then true for good: the repeating animation does the rest.
    static constexpr ui::StateKey<bool> kDim{"dim"};
    auto dim = ctx.state(kDim, false);
    // A window out of front stops breathing at full strength, and starts again when it comes
    // back: a swing for ever would keep a hidden window drawing.
    const bool swings = dim.get() && ctx.environment().scenePhase == ui::ScenePhase::active;
    const auto swing = ui::Animation::easeInOut(0.9).repeatForever(true);
    return content.opacity(swings ? 0.45 : 1)
        .animation(swings ? std::optional(swing) : std::nullopt, swings)
        .modifier(ui::onAppear([dim] { dim.set(true); }));
  }
};

struct LoadingPulse {
  ui::View placeholder;
  std::optional<std::string> label;

  ui::View body(ui::Context& ctx) const {
    return mvBreathing(placeholder)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(label ? *label : kitWord(ctx.environment().get<mvWords>(), "Loading"));
  }
};

}  // namespace

ui::View mvBreathing(ui::View content) { return ui::View(Breathing{std::move(content)}); }

ui::View mvLoadingPulse(ui::View placeholder, std::optional<std::string> label) {
  return ui::View(LoadingPulse{std::move(placeholder), std::move(label)});
}

}  // namespace MarvaneDesign
