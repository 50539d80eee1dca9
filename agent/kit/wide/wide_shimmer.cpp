/*
 * Provides the loading effects for placeholder content: a light band sweeping across it, and an
 * appearance held back for a moment. The band's place is a pure function of the clock and the
 * screen width, and each shimmering view subtracts its own measured left edge, so separate
 * placeholders show parts of one common sweep. A chooser picks the effect by layout: wide gets the
 * band or the delay, other layouts get the pulse or the plain content.
 */
#include "agent/kit/wide/wide_shimmer.hpp"

#include <cmath>

#include "agent/kit/challenge/challenge_keyframes.hpp"
#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneDesign {

namespace {

// In points. Smaller shifts are not written to state, so measuring during layout does not keep
// causing new passes.
constexpr double kTolerance = 0.5;

struct Shimmer {
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    const ui::EnvironmentValues& env = ctx.environment();
    static constexpr ui::StateKey<double> kLeading{"leading"};
    auto leading = ctx.state(kLeading, 0);
    // The reader sits in the background, so it learns the content's left edge without affecting
    // its size. Storing the edge in state makes the body run again with the real place; until then
    // the band assumes 0.
    ui::View measured =
        content.background(ui::GeometryReader([leading](const ui::GeometryProxy& g) {
          if (!(std::abs(g.frameInRoot.x - leading.get()) <= kTolerance))
            leading.set(g.frameInRoot.x);
          return ui::EmptyView();
        }));
    // Leaves after the measuring is attached, so the stored edge is kept current even while no
    // band is drawn.
    if (!env.get<mvInFront>() || env.reduceMotion) return measured;
    const double screen = env.get<mvWideScreenWidth>().value_or(MVWideShimmer::kNoScreen);
    const ui::Color colour = MVWideShimmer::bandColor(env.colorScheme);
    const double from = leading.get();
    // A frozen moment (milliseconds) holds the band where the clock puts it then.
    const std::optional<double> frozen = env.get<MVChallengeFrozenKey>();
    // The outer parts are transparent: of 700 points, light shows from 266 to 434 and peaks at
    // 350.
    const ui::LinearGradient gradient{
        .stops = {{colour.opacity(0), 0.38}, {colour, 0.5}, {colour.opacity(0), 0.62}},
        .startPoint = ui::UnitPoint::leading(),
        .endPoint = ui::UnitPoint::trailing()};
    // The band is 700 points wide and stands with its left edge at the content's left
    // edge, moved by the clock's place less the content's own place on the window.
    ui::View band = ui::TimelineView(
        ui::TimelineSchedule::animation(frozen.has_value(), 1.0 / 60),
        [gradient, screen, from, frozen](const ui::TimelineContext& tick) {
          // A frozen value of 1500 becomes 1.5 seconds. The offset below converts from screen to
          // content: with the band at 200 and the content starting at 300, it is drawn at -100.
          const double t = frozen ? *frozen / 1000 : tick.wallDate.secondsSince2001();
          return ui::fill(ui::Rectangle(), gradient)
              .frame({.minWidth = MVWideShimmer::kBandWidth,
                      .maxWidth = MVWideShimmer::kBandWidth,
                      .maxHeight = ui::infinity})
              .offset(MVWideShimmer::bandX(t, screen) - from, 0);
        });
    // The mask is a second copy of the content, so light falls only where the content draws. The
    // band's frame is forced left to right because its offsets count from the left edge; the mask
    // gets the original direction back, otherwise it would not match right-to-left content.
    ui::View overlay =
        ui::View(ui::Color::clear())
            .overlay(band, ui::Alignment::leading())
            .modifier(ui::mask(
                content.environment(&ui::EnvironmentValues::layoutDirection, env.layoutDirection)))
            .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
            .allowsHitTesting(false)
            .accessibilityHidden();
    return measured.overlay(overlay);
  }
};

struct AppearsAfter {
  ui::View content;
  double delay = 0;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    auto transactions = ctx.transactions();
    const double wait = delay;
    // Only the opacity changes, so the content takes its room from the start and nothing jumps
    // when it shows. It stays hidden from accessibility while invisible.
    return content.opacity(shown.get() ? 1 : 0)
        .accessibilityHidden(!shown.get())
        .modifier(ui::task([shown, wait, transactions](ui::TaskToken token) {
          // Resets on cancel, so a task that starts again waits the full delay once more.
          token.onCancel([shown] { shown.set(false); });
          token.sleep(wait, [shown, transactions] {
            // Pops in without a fade, whatever animation runs around it.
            if (!transactions) return shown.set(true);
            transactions->withTransaction({.animation = std::nullopt, .disablesAnimations = true},
                                          [shown] { shown.set(true); });
          });
        }));
  }
};

struct LayoutChosen {
  ui::View content;
  bool skeleton = false;  // else the delayed appearance

  ui::View body(ui::Context& ctx) const {
    const bool wide = ctx.environment().get<mvLayout>() == MVLayout::wide;
    if (!skeleton) return wide ? mvWideAppearsAfter(content, 0.25) : content;
    if (!wide) return mvLoadingPulse(content);
    // The placeholder shapes mean nothing when read out, so the children are ignored and one label
    // speaks for them all.
    return mvWideShimmer(content)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(kitWord(ctx.environment().get<mvWords>(), "Loading"));
  }
};

}  // namespace

// Eases the band from just outside the left edge to the right one. With width 1300 and a band of
// 700 it starts at -700; halfway p is 0.5, the easing gives 0.5 and the result is 2000 * 0.5 - 700
// = 300, which centres the band at 650. For the rest of the cycle it waits at 1300, out of sight.
double MVWideShimmer::bandX(double t, double width) {
  double phase = std::fmod(t, kCycle) / kCycle;
  // fmod keeps the sign of its first argument, so a phase of -0.25 becomes 0.75 and the motion
  // still runs forward.
  if (phase < 0) phase += 1;  // times before 2001
  if (phase >= kSweep) return width;
  const double p = phase / kSweep;
  return (width + kBandWidth) * p * p * (3 - 2 * p) - kBandWidth;
}

ui::Color MVWideShimmer::bandColor(ui::ColorScheme scheme) {
  return ui::Color::white().opacity(scheme == ui::ColorScheme::dark ? 0.075 : 0.75);
}

ui::View mvWideShimmer(ui::View content) { return ui::View(Shimmer{std::move(content)}); }
ui::View mvSkeletonLoading(ui::View content) {
  return ui::View(LayoutChosen{std::move(content), true});
}
ui::View mvWideAppearsAfter(ui::View content, double delay) {
  return ui::View(AppearsAfter{std::move(content), delay});
}
ui::View mvWideOnlyAppearsAfter(ui::View content) {
  return ui::View(LayoutChosen{std::move(content), false});
}

const ui::Color& skeletonFill(MVLayout layout) {
  return layout == MVLayout::wide ? MVColor::shimmer : MVColor::sunken;
}

}  // namespace MarvaneDesign
