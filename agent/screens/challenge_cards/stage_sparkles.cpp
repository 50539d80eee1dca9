/*
 * Draws three fixed sparkle glyphs whose opacity follows the time since the view's start. The body
 * keeps that start in view state, reads the width from the geometry, and on each timeline tick
 * hands the elapsed milliseconds to the drawing helper. When motion is reduced or a frozen value
 * is set it hands over no time, and the helper draws the glyphs at full opacity.
 */
#include "agent/screens/challenge_cards/stage_sparkles.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/moments/ease.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

// x and y are points inside a band kSparkleBand wide, size is the glyph's side, and phase is in
// milliseconds, added to the elapsed time.
struct SparkleSpot {
  double x, y, size, phase;
};
constexpr std::array<SparkleSpot, 3> kSparkleSpots{
    {{60, 66, 16, 0}, {330, 140, 14, 800}, {86, 150, 12, 1400}}};
constexpr double kSparkleCycle = 2400;
constexpr double kSparkleBand = 422;
constexpr MVEase kSparkleEase{0.42, 0, 0.58, 1.0};
constexpr ui::StateKey<double> kSparklesStart{"start"};

ui::View sparkles(double width, double top, std::optional<double> elapsed) {
  std::vector<ui::View> glyphs;
  for (std::size_t i = 0; i < kSparkleSpots.size(); ++i) {
    const SparkleSpot& s = kSparkleSpots[i];
    const double o = elapsed ? MVStageSparkles::opacity(s.phase + *elapsed) : 1;
    // The band is centred on the view, so a narrower view pushes the spots outwards past its edges
    // rather than closing them up. In a width of 390 with top 96, the first spot lands at 195 −
    // 211 + 60 = 44 across and 96 − 10 + 66 = 152 down.
    glyphs.push_back(ui::View(MVChallengeGlyph{.icon = MVChallengeIcon::sparkle,
                                               .size = s.size,
                                               .stroke = 2.4,
                                               .color = MVChallengeColor::lilac})
                         .frame(s.size, s.size)
                         .opacity(o)
                         .offset(width / 2 - kSparkleBand / 2 + s.x, top - 10 + s.y)
                         .id(i));
  }
  // Each placed by its top-left corner, so its centre lands half its size further on.
  return ui::ZStack(ui::Alignment::topLeading(), std::move(glyphs))
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()});
}

}  // namespace

double MVStageSparkles::opacity(double ms) {
  // Written as a negated test so that NaN is caught too; a time that cannot be placed in the cycle
  // gives full opacity.
  if (!(ms >= 0) || !std::isfinite(ms)) return 1;
  const double u = std::fmod(ms, kSparkleCycle) / kSparkleCycle;
  // The second half mirrors the first. At 1800 ms u is 0.75, the eased value at 0.5 is 0.5, and
  // the opacity is 0.25 + 0.75 × 0.5 = 0.625.
  const double v = u < 0.5 ? kSparkleEase.value(2 * u) : 1 - kSparkleEase.value(2 * u - 1);
  return 0.25 + 0.75 * v;
}

ui::View MVStageSparkles::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  const bool still = env.reduceMotion || env.get<MVChallengeFrozenKey>().has_value();
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  const double start = ctx.state(kSparklesStart, now).get();
  const double t = top;
  return ui::GeometryReader([still, start, t](const ui::GeometryProxy& p) {
           const double w = p.size.width;
           return ui::TimelineView(
               ui::TimelineSchedule::animation(still, 1.0 / 30),
               [still, start, t, w](const ui::TimelineContext& tick) {
                 // The clock counts in seconds while phases and the cycle are in milliseconds,
                 // hence the factor of 1000.
                 return sparkles(
                     w, t,
                     still ? std::nullopt : std::optional<double>((tick.date - start) * 1000));
               });
         })
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
