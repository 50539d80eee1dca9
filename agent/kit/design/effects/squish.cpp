/*
 * Turns a horizontal drag into a squash of the content. The gesture writes pull, side and an
 * active flag into view state, the body derives the drawn shape from them, and letting go animates
 * the pull back to 0.
 */
#include "agent/kit/design/effects/squish.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

MVSquish::Shape MVSquish::shape(double pull, double side) {
  // Pulling against the side stretches further than pulling with it.
  const double p = std::clamp(pull / 140, -1.2, 1.0);
  // A pull of -200 towards side -1 is held at p = -1.2, so k = 1.2 and the scales are 1.384 and
  // 0.784. The slide is not held and comes to -44.
  const double k = p * side;
  return {1 + 0.32 * k, 1 - 0.18 * k, pull * 0.22};
}

ui::Animation MVSquish::releaseSpring() {
  // A spring of mass m, stiffness s and damping c swings with the period 2π/√(s/m) and
  // the damping fraction c / (2√(s·m)); the interface layer names springs that way.
  constexpr double mass = 1, stiffness = 300, damping = 9;
  // With these constants the response is about 0.36 seconds and the damping fraction about 0.26,
  // well below 1, hence the bounce.
  const double response = 2 * std::numbers::pi / std::sqrt(stiffness / mass);
  return ui::Animation::spring(response, damping / (2 * std::sqrt(stiffness * mass)));
}

ui::View MVSquish::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kPull{"pull"};
  auto pull = ctx.state(kPull, 0);
  static constexpr ui::StateKey<double> kSide{"side"};
  auto side = ctx.state(kSide, 1);
  static constexpr ui::StateKey<bool> kActive{"active"};
  auto active = ctx.state(kActive, false);
  const bool still = ctx.environment().reduceMotion;
  const auto tx = ctx.transactions();
  // Copied into locals so the closures own the callbacks and do not point back at this MVSquish.
  const auto start = onStart;
  const auto release = onRelease;

  ui::DragGesture drag;
  drag.minimumDistance = minimumDistance;
  drag.onChanged = [=](const ui::DragValue& value) {
    // Changes keep coming during a drag; the flag lets the start callback run once per squeeze.
    if (!active.get()) {
      active.set(true);
      if (start) start();
    }
    if (still) return;
    const double x = value.translation.x;
    // A translation of exactly 0 keeps the side last pulled to.
    if (x != 0 || std::isnan(x)) side.set(x < 0 ? -1 : 1);
    pull.set(x);
  };
  drag.onEnded = [=](const ui::DragValue&) {
    // An end with no start before it is ignored, which keeps the two callbacks paired.
    if (!active.get()) return;
    active.set(false);
    if (tx)
      tx->withAnimation(releaseSpring(), [&] { pull.set(0); });
    else
      pull.set(0);
    if (release) release();
  };

  const Shape s = shape(pull.get(), side.get());
  return content.scaleEffect(s.scaleX, s.scaleY, ui::UnitPoint::bottom())
      .offset(s.offsetX, 0)
      .gesture(drag);
}

ui::View mvSquish(ui::View content, std::function<void()> onStart,
                  std::function<void()> onRelease) {
  return MVSquish{std::move(content), std::move(onStart), std::move(onRelease)};
}

}  // namespace MarvaneDesign
