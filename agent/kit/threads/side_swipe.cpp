#include "agent/kit/threads/side_swipe.hpp"

#include <cmath>

#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

std::optional<double> MVSideProgress::usable(std::optional<double> value) {
  return value && std::isfinite(*value) ? value : std::nullopt;
}

void MVSideProgress::setValue(std::optional<double> value) {
  const std::optional<double> next = usable(value);
  if (next == value_) return;
  value_ = next;
  notifyChanged();
}

namespace {

constexpr ui::StateKey<MVSideSwipeHolds::Id> kSideSwipeHoldId{"side-swipe-hold"};

struct SideSwipeHold {
  ui::View content;
  bool active = false;

  ui::View body(ui::Context& ctx) const {
    const std::shared_ptr<MVSideSwipeHolds> holds = ctx.environment().get<mvSideSwipeHolds>();
    if (!holds) return content;
    // The id is made the first time this view is built and kept with its identity; later
    // builds draw a number that goes unused, which costs nothing.
    const MVSideSwipeHolds::Id mine = ctx.state(kSideSwipeHoldId, holds->newId()).get();
    const std::weak_ptr<MVSideSwipeHolds> page = holds;
    const bool on = active;
    const auto apply = [page, mine](bool holding) {
      if (const auto h = page.lock()) holding ? h->hold(mine) : h->release(mine);
    };
    return content.modifier(ui::onAppear([apply, on] { apply(on); }))
        .modifier(ui::onChange(on, [apply](bool, bool now) { apply(now); }))
        .modifier(ui::onDisappear([apply] { apply(false); }));
  }
};

}  // namespace

ui::View mvSideSwipeHold(ui::View view, bool active) {
  return ui::View(SideSwipeHold{std::move(view), active});
}

}  // namespace MarvaneDesign
