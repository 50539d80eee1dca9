#include "agent/kit/design/effects/loading_pulse.hpp"

#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

namespace {

struct Breathing {
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    if (ctx.environment().reduceMotion) return content.opacity(0.7);
    // False until first shown, then true while the window is in front: the change starts the
    // repeating swing, and a window out of front rests at full strength, since a swing for
    // ever would keep a hidden window drawing.
    static constexpr ui::StateKey<bool> kDim{"dim"};
    auto dim = ctx.state(kDim, false);
    const bool front = ctx.environment().scenePhase == ui::ScenePhase::active;
    const auto tx = ctx.transactions();
    const auto swing = [tx, dim](bool on) {
      if (!on) return dim.set(false);
      tx->withAnimation(ui::Animation::easeInOut(0.9).repeatForever(true), [&] { dim.set(true); });
    };
    return content.opacity(dim.get() ? 0.45 : 1)
        .modifier(ui::onAppear([swing, front] { swing(front); }))
        .modifier(ui::onChange(front, [swing](bool, bool now) { swing(now); }));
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
