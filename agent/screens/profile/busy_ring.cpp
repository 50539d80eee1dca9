/*
 * Spins an arc over a still track by flipping one stored flag. When the ring appears the flag
 * turns true, the angle moves on by a full turn, and a repeating linear animation tied to that
 * flag carries the arc round. Under reduce motion no animation is made and the arc closes into a
 * circle.
 */
#include "agent/screens/profile/busy_ring.hpp"

#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kBusyRingWidth = 5;
constexpr double kBusyRingGrowth = 12;
constexpr double kBusyRingArc = 13.0 / 36.0;
constexpr double kBusyRingTurn = 1.1;

ui::StrokeStyle busyRingStroke(ui::LineCap cap) {
  ui::StrokeStyle s;
  s.lineWidth = kBusyRingWidth;
  s.lineCap = cap;
  return s;
}
}  // namespace

ui::View MVBusyRing::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kTurning{"busy-ring-turning"};
  auto turning = ctx.state(kTurning, false);
  const bool still = ctx.environment().reduceMotion;
  // The two angles lie 2π apart, so each pass ends where the next begins and the repeat shows no
  // jump.
  const double angle = turning.get() ? 3 * std::numbers::pi / 2 : -std::numbers::pi / 2;
  std::optional<ui::Animation> turn;
  if (!still) turn = ui::Animation::linear(kBusyRingTurn).repeatForever(false);
  return ui::ZStack({ui::stroke(ui::Circle(), MVColor::well, busyRingStroke(ui::LineCap::butt))
                         .accessibilityIdentifier("busy-track"),
                     ui::stroke(ui::Circle().trim(0, still ? 1 : kBusyRingArc), MVColor::brand,
                                busyRingStroke(ui::LineCap::round))
                         .rotationEffect(angle)
                         .animation(turn, turning.get())
                         .accessibilityIdentifier("busy-arc")})
      .frame(size + kBusyRingGrowth, size + kBusyRingGrowth)
      .accessibilityHidden()
      .modifier(ui::onAppear([turning] { turning.set(true); }));
}

}  // namespace MarvaneProfile
