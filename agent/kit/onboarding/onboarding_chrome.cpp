/*
 * Builds the controls around the onboarding pages: a round button that fills as a beat plays, a
 * four-part progress bar and pager dots. MVBeatPlayback turns a clock date into a played fraction;
 * the button redraws from it on a timeline, nudges its arrow when the beat ends, and then lets a
 * task pause the timeline. The bar and the dots are drawn from plain values and animate when those
 * change. Reduce motion drops the animations and shows the button fully filled.
 */
#include "agent/kit/onboarding/onboarding_chrome.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

// NaN fails the first test and becomes 0, so a bad value draws as empty.
double clamp01(double x) {
  if (!(x > 0)) return 0;
  return x > 1 ? 1 : x;
}

// A localised phrase with its "%lld" placeholders filled in order.
std::string phrase(const mvWords::Value& words, std::string_view key,
                   std::initializer_list<long long> numbers) {
  // Replacing the first placeholder left each time fills them in order: "%lld of %lld" with 2 and
  // 5 becomes "2 of 5". Surplus numbers are dropped and surplus placeholders stay in the text.
  std::string out = kitWord(words, key);
  for (long long n : numbers) {
    const auto at = out.find("%lld");
    if (at == std::string::npos) break;
    out.replace(at, 4, std::to_string(n));
  }
  return out;
}

// A capsule filled with `ground`, overlaid from its leading edge by `fill` over `played` of
// its width.
ui::View filledCapsule(ui::Color ground, ui::Color fill, double played) {
  // The fill is a plain rectangle, so its moving edge is straight; the final clip rounds the outer
  // ends. At 0.5 of a 200-point width it covers 100 points.
  return ui::fill(ui::Capsule(), ground)
      .overlay(ui::GeometryReader([fill, played](const ui::GeometryProxy& p) {
                 return ui::fill(ui::Rectangle(), fill)
                     .frame(p.size.width * played, p.size.height, ui::Alignment::leading());
               }),
               ui::Alignment::leading())
      .clipShape(ui::Capsule());
}

}  // namespace

// One shared value for a beat that is already over: `full` makes progress answer 1 and length
// answer nothing, whatever the date.
const MVBeatPlayback& MVBeatPlayback::played() {
  static const MVBeatPlayback p = [] {
    MVBeatPlayback b(-std::numeric_limits<double>::max(), 0, 0);
    b.full = true;
    return b;
  }();
  return p;
}

// `start` is in seconds, `skip` and `end` in milliseconds, and `skip` counts as already played.
// With start 10, skip 500 and end 2000, the date 10.5 gives (500 + 500) / 2000 = 0.5. A beat
// without a positive end counts as played.
double MVBeatPlayback::progress(double date) const {
  if (full || !(end > 0)) return 1;
  return clamp01(((date - start) * 1000 + skip) / end);
}

// The time the beat really runs, 1500 ms for an end of 2000 and a skip of 500; empty when there is
// nothing to wait for.
std::optional<double> MVBeatPlayback::length() const {
  if (full || !(end > 0)) return std::nullopt;
  return end - skip;
}

// Two pushes within one second, since the negative halves of the sine are cut to 0: from 0 to 250
// ms and from 500 to 750 ms. The reach dies away, being 0.875 of nudgeReach at 125 ms and 0.375 at
// 625 ms. Outside that second the result is 0.
double MVBeatPlayback::nudge(double afterMs) {
  const double x = afterMs / 1000;
  if (!(x > 0 && x < 1)) return 0;
  return (1 - x) * nudgeReach * std::max(0.0, std::sin(4 * std::numbers::pi * x));
}

// The control points equal those of MVCurve::arrive, so these fills move like scenes eased by that
// curve.
const ui::Animation& mvFillCurve() {
  static const ui::Animation a = ui::Animation::timingCurve(0.05, 0.7, 0.1, 1.0, 0.4);
  return a;
}

// The face and the lip under it are filled to the same fraction, so their edges line up. Pressing
// moves the face down by 5 points, exactly the lip's offset, so it covers the lip; the bottom
// padding reserves that space in the layout.
ui::ButtonStyle MVBeatButtonStyle(double played) {
  return [played](const ui::ButtonConfiguration& c) {
    const bool pressed = c.isPressed;
    ui::View face = c.label.frame({.minWidth = 64, .minHeight = 64})
                        .clipShape(ui::Capsule())
                        .background(filledCapsule(MVPalette::brand400, MVColor::brand, played))
                        .offset(0, pressed ? 5 : 0);
    ui::View lip = filledCapsule(MVColor::brand, MVColor::brandLip, played).offset(0, 5);
    return face.background(lip, ui::Alignment::top())
        .padding(ui::Edges::only(ui::Edge::bottom), 5)
        .contentShape(ui::Capsule())
        .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed)
        .modifier(ui::sensoryFeedback(ui::SensoryFeedback(ui::HapticFeedback::selection), pressed,
                                      [](bool, bool now) { return now; }));
  };
}

// Blends the width from a 64-point circle to the natural width of the first subview: for 200
// points and widen 0.5 it is 64 + 0.5 × 136 = 132. The result is at least 64 unless the proposal
// is narrower, which wins.
ui::Size MVWidenLayout::sizeThatFits(ui::ProposedSize proposal,
                                     const ui::LayoutSubviews& subviews) const {
  const double w = subviews.empty() ? 0 : subviews.front().sizeThatFits({}).width;
  double width = std::max(64.0, 64 + widen * (w - 64));
  if (proposal.width) width = std::min(width, *proposal.width);
  return {width, 64};
}

void MVWidenLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                  const ui::LayoutSubviews& subviews) const {
  // Subviews get an empty proposal, as in the measuring above, so they keep their natural size and
  // stay centred while the button is still narrower than its label.
  for (const auto& s : subviews)
    s.place({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}, ui::UnitPoint::center(),
            {});
}

// Each tick computes the fill and the nudge from the beat, while the `settled` flag stops the
// timeline once both are over. The task is keyed by the beat, so a new beat starts a new wait.
ui::View MVBeatButton::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  const bool reduce = env.reduceMotion;
  static constexpr ui::StateKey<bool> kSettled{"settled"};
  auto settled = ctx.state(kSettled, false);
  const MVBeatPlayback beat = playback;
  const std::optional<std::string> words = label;
  const std::function<void()> run = action;
  const bool noLength = beat.full || !(beat.end > 0);
  const auto content = [beat, words, run, reduce, noLength](const ui::TimelineContext& tick) {
    const double played = reduce ? 1 : beat.progress(tick.date);
    double nudge = 0;
    if (!reduce && !noLength) {
      // Milliseconds since the beat ended: with start 10, end 2000 and skip 500 it ends at 11.5 s,
      // and the nudge runs until 12.5 s.
      const double x = ((tick.date - beat.start) * 1000 - (beat.end - beat.skip)) / 1000;
      nudge = MVBeatPlayback::nudge(x * 1000);
    }
    std::vector<ui::View> layers;
    // The lone arrow stays in the stack and is merely made transparent when there are words, so
    // the two contents fade across each other while the layout widens.
    layers.push_back(ui::Symbol("arrow.forward")
                         .font(mvSystemFont(26, ui::FontWeight::heavy))
                         .opacity(words ? 0 : 1));
    if (words)
      layers.push_back(
          ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 10},
                     {ui::Text(*words)
                          .font(mvFont(MVFace::nunitoBlack, 18, ui::TextStyle::headline))
                          .lineLimit(1)
                          .fixedSize(),
                      ui::Symbol("arrow.forward").font(mvSystemFont(20, ui::FontWeight::heavy))})
              .padding(ui::Edges::only(ui::Edge::leading), 30)
              .padding(ui::Edges::only(ui::Edge::trailing), 26)
              .transition(ui::Transition::opacity()));
    ui::View row = ui::ZStack(std::move(layers)).offset(nudge, 0).foregroundStyle(MVColor::onBrand);
    return ui::Button(ui::LayoutView(MVWidenLayout(words ? 1 : 0), {row}), run)
        .buttonStyle(MVBeatButtonStyle(played));
  };
  const bool paused = reduce || beat.full || settled.get();
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  return ui::TimelineView(ui::TimelineSchedule::animation(paused), content)
      .animation(reduce ? std::nullopt : std::optional<ui::Animation>(mvFillCurve()),
                 label.has_value())
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityLabel(label ? *label : kitWord(env.get<mvWords>(), "Next"))
      .modifier(ui::task(beat, [settled, beat, noLength, now](ui::TaskToken token) {
        // The beat before may have left the flag set, which would keep the timeline paused through
        // this one.
        settled.set(false);
        if (noLength) return;
        // The extra 1000 ms cover the nudge after the beat. In the example above, at 10.5 s there
        // are 1500 + 1000 − 500 = 2000 ms left, and with the 50 ms margin below the timeline
        // pauses after 2.05 s, when the arrow is back at rest.
        const double remaining = beat.end - beat.skip + 1000 - (now - beat.start) * 1000;
        if (!(remaining > 0)) {
          settled.set(true);
          return;
        }
        // Clamped before it becomes whole milliseconds: a start far away is not a number of
        // them that fits.
        const double wait = std::trunc(std::min(remaining, 1e12)) + 50;
        token.onCancel([settled] { settled.set(true); });
        token.sleep(wait / 1000, [settled] { settled.set(true); });
      }));
}

// Each part is a quarter of the whole: part 2 with fraction 0.5 is 2.5 × 25 = 62.5, spoken as "63
// %". NaN is replaced first because the clamp would let it through, and the clamp keeps the value
// within what llround can return.
std::string MVOnboardingProgress::spokenValue() const {
  double v = (static_cast<double>(part.value_or(0)) + fraction) * 0.25 * 100;
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, -1e15, 1e15);
  return std::to_string(std::llround(v)) + " %";
}

ui::View MVOnboardingProgress::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  std::vector<ui::View> segments;
  for (int i = 0; i < 4; ++i) {
    double d = 0;
    // Parts before the current one are full, later ones empty: part 2 with fraction 0.5 gives 1,
    // 1, 0.5 and 0. Without a part the four segments stay empty.
    if (part) d = i < *part ? 1 : i == *part ? clamp01(fraction) : 0;
    ui::View segment = ui::fill(ui::Capsule(), MVColor::line);
    if (d > 0) {
      const bool shine = d >= 0.3;
      segment = segment.overlay(
          ui::GeometryReader([d, shine](const ui::GeometryProxy& p) {
            ui::View bar = ui::fill(ui::Capsule(), MVColor::brand).frame(d * p.size.width, 12);
            if (shine)
              bar = bar.overlay(ui::fill(ui::Capsule(), ui::Color::white().opacity(0.35))
                                    .frame(std::nullopt, 3)
                                    .padding(ui::Edges::horizontal(), 6),
                                ui::Alignment::top());
            return bar.offset(0, shine ? 3 : 0);
          }),
          ui::Alignment::topLeading());
    }
    segments.push_back(
        segment.clipShape(ui::Capsule()).frame({.maxWidth = ui::infinity}).frame(std::nullopt, 12));
  }
  const int shownPart = part.value_or(0);
  // Parts count from 0 but are spoken from 1, and a missing part is spoken as the first.
  const long long number = std::clamp<long long>(shownPart, -1000000, 1000000) + 1;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    std::move(segments))
      .animation(env.reduceMotion ? std::nullopt : std::optional<ui::Animation>(mvFillCurve()),
                 fraction)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(phrase(env.get<mvWords>(), "Setup progress, part %lld of 4", {number}))
      .accessibilityValue(spokenValue());
}

ui::View MVPagerDots::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // A negative count gives an empty row instead of a negative loop bound being spoken as a total.
  const int n = std::max(count, 0);
  std::vector<ui::View> dots;
  for (int i = 0; i < n; ++i) {
    const bool here = i == current;
    // With current 1 of 4 the row is a small passed dot, a wide one in the brand colour and two in
    // the line colour, spoken as "2 of 4".
    const ui::Color c = here ? MVColor::brand : i < current ? MVPalette::brand300 : MVColor::line;
    dots.push_back(ui::fill(ui::Capsule(), c).frame(here ? 26 : 10, 10));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8}, std::move(dots))
      .animation(env.reduceMotion ? std::nullopt : std::optional<ui::Animation>(mvFillCurve()),
                 current)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(phrase(env.get<mvWords>(), "%lld of %lld",
                                 {static_cast<long long>(current) + 1, static_cast<long long>(n)}));
}

}  // namespace MarvaneDesign
