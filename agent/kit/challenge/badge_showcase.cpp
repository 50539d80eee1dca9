#include "agent/kit/challenge/badge_showcase.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/turns_in_depth.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kShowcasePeriod = 7;
constexpr double kShowcaseSwayX = 0.22;
constexpr double kShowcaseSwayY = 0.06;
constexpr double kShowcaseTurnX = 24;   // degrees of turn per unit of horizontal tilt
constexpr double kShowcaseTurnY = -18;  // per unit of vertical tilt
constexpr double kShowcasePerspective = 0.5;
constexpr double kShowcasePopFrom = 0.35;
constexpr double kShowcasePopTurn = -14;

constexpr ui::StateKey<double> kShowcaseDragX{"dragX"};
constexpr ui::StateKey<double> kShowcaseDragY{"dragY"};
constexpr ui::StateKey<double> kShowcaseShownAt{"shownAt"};
constexpr double kShowcasePopResponse = 0.7;
constexpr double kShowcasePopDamping = 0.45;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

double unitClampOrZero(double v) { return std::isfinite(v) ? std::clamp(v, -1.0, 1.0) : 0; }

ui::View turnedBadge(const MVBadgeShowcase& s, ui::Point tilt, MVBadge::Motion motion) {
  return ui::View(MVBadge{.face = s.face,
                          .rarity = s.rarity,
                          .size = s.size,
                          .description = s.description,
                          .earned = s.earned,
                          .tilt = tilt,
                          .motion = motion})
      // Across, then down, each in its own perspective, but warped once: a second warp of the
      // first's pixels costs as much again as the medal and blurs it twice.
      .modifier(ui::turnsInDepthEffect({{.radians = radians(tilt.x * kShowcaseTurnX),
                                         .axis = {0, 1, 0},
                                         .perspective = kShowcasePerspective},
                                        {.radians = radians(tilt.y * kShowcaseTurnY),
                                         .axis = {1, 0, 0},
                                         .perspective = kShowcasePerspective}}));
}

// At p = 0 the badge stands at 35 % and turned 14 degrees anticlockwise; at 1 whole, upright.
ui::View popped(const ui::View& badge, double p) {
  const double scale = kShowcasePopFrom + (1 - kShowcasePopFrom) * p;
  return badge.scaleEffect(scale, scale).rotationEffect(radians((1 - p) * kShowcasePopTurn));
}

// Where the entrance has got to: its spring from the first showing, done once it has settled.
double entranceProgress(std::optional<double> start, double now) {
  if (!start) return 1;
  const ui::Animation spring = ui::Animation::spring(kShowcasePopResponse, kShowcasePopDamping);
  const double elapsed = now - *start;
  if (!(elapsed < ui::animationDuration(spring))) return 1;
  return ui::animationProgress(spring, std::max(0.0, elapsed));
}

// The badge tilted by the drag and the sway and popping in from `entrance`, redrawn with every
// frame while it moves.
ui::View movingBadge(const MVBadgeShowcase& s, ui::Point drag, std::optional<double> entrance,
                     const ui::EnvironmentValues& env) {
  const std::optional<double> frozen = env.get<MVChallengeFrozenKey>();
  return ui::TimelineView(
      ui::TimelineSchedule::animation(frozen.has_value()),
      [s, drag, frozen, entrance](const ui::TimelineContext& t) {
        const double seconds = frozen ? *frozen / 1000 : t.date;
        // A frozen moment counts from the first showing, as the keyframes' moments do.
        const double p =
            frozen ? entranceProgress(entrance ? std::optional<double>(0) : std::nullopt, seconds)
                   : entranceProgress(entrance, t.date);
        return popped(
            turnedBadge(s, MVBadgeShowcase::tilt(drag, seconds, MVBadgeShowcase::Sway::swaying),
                        MVBadge::Motion::tilting),
            p);
      });
}

ui::DragGesture tiltDrag(ui::State<double> x, ui::State<double> y, double size,
                         std::shared_ptr<ui::Transactions> tx) {
  return {.minimumDistance = 0,
          .onChanged =
              [x, y, size](const ui::DragValue& v) {
                const ui::Point d = MVBadgeShowcase::dragTilt(v.translation, size);
                x.set(d.x);
                y.set(d.y);
              },
          .onEnded =
              [x, y, tx](const ui::DragValue&) {
                const auto back = [x, y] {
                  x.set(0);
                  y.set(0);
                };
                if (tx)
                  tx->withAnimation(ui::Animation::spring(0.5, 0.5), back);
                else
                  back();
              },
          .onCancelled =
              [x, y] {
                x.set(0);
                y.set(0);
              }};
}

}  // namespace

ui::Point MVBadgeShowcase::tilt(ui::Point drag, double seconds, Sway sway) {
  if (sway == Sway::still || !std::isfinite(seconds)) return drag;
  const double phase =
      2 * std::numbers::pi * (std::fmod(seconds, kShowcasePeriod) / kShowcasePeriod);
  return {drag.x + kShowcaseSwayX * std::sin(phase), drag.y + kShowcaseSwayY * std::cos(2 * phase)};
}

ui::Point MVBadgeShowcase::dragTilt(ui::Point translation, double size) {
  const double half = size * 0.5;
  if (!(std::isfinite(half) && half > 0)) return {};
  return {unitClampOrZero(translation.x / half), unitClampOrZero(translation.y / half)};
}

ui::View MVBadgeShowcase::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  if (env.reduceMotion) return turnedBadge(*this, {}, MVBadge::Motion::still);
  auto dragX = ctx.state(kShowcaseDragX, 0.0);
  auto dragY = ctx.state(kShowcaseDragY, 0.0);
  // The entrance starts at the first showing and never again for the same identity.
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  const std::optional<double> start =
      entrance ? std::optional<double>(ctx.state(kShowcaseShownAt, now).get()) : std::nullopt;
  const MVBadgeShowcase self = *this;
  const ui::EnvironmentValues shown = env;
  return ui::Animatable(dragX.get(),
                        [self, dragY, start, shown](double x) {
                          return ui::Animatable(dragY.get(), [self, x, start, shown](double y) {
                            return movingBadge(self, {x, y}, start, shown);
                          });
                        })
      .gesture(tiltDrag(dragX, dragY, size, ctx.transactions()));
}

}  // namespace MarvaneDesign
