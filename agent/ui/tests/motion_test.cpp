// Motion: timing curves and springs sampled at given milliseconds, keyframes, the
// animator between frames (changes, insertions, removals, reduce motion), timelines.

#include "agent/ui/motion.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "agent/ui/animator.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace {

using namespace ui;

TEST(Motion, CurvesSampledAtMilliseconds) {
  struct Case {
    Animation animation;
    double ms;
    double expected;
  };
  const Case cases[] = {
      {Animation::linear(0.2), 50, 0.25},
      {Animation::linear(0.2), 250, 1},
      {Animation::easeInOut(0.4), 200, 0.5},
      {Animation::easeIn(1), 500, 0.3153},
      {Animation::easeOut(1), 500, 0.6847},
      {Animation::easeInOut(1), 250, 0.1291},
      {Animation::linear(0.2).delayed(0.1), 50, 0},
      {Animation::linear(0.2).delayed(0.1), 200, 0.5},
      // Critically damped: 1 - e^(-2π)(1 + 2π) one response in.
      {Animation::spring(0.5, 1), 500, 1 - std::exp(-2 * M_PI) * (1 + 2 * M_PI)},
      // Loose enough to overshoot by a third half a swing in.
      {Animation::spring(0.4, 0.3), 200, 1.3677},
      // Repeats: every other play backwards when it autoreverses, at rest once over.
      {Animation::linear(1).repeatForever(), 1250, 0.75},
      {Animation::linear(1).repeatForever(), 2250, 0.25},
      {Animation::linear(1).repeatForever(false), 1250, 0.25},
      {Animation::linear(1).repeatCount(3), 2250, 0.25},
      {Animation::linear(1).repeatCount(3), 3500, 1},
      {Animation::linear(1).repeatCount(2, false).delayed(0.5), 2250, 0.75},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(animationProgress(c.animation, c.ms / 1000), c.expected, 2e-3)
        << static_cast<int>(c.animation.curve) << " at " << c.ms << " ms";
}

TEST(Motion, SpringsSettleAndAreDoneWhenTheySay) {
  for (double damping : {0.3, 0.825, 1.0, 1.6}) {
    const Animation a = Animation::spring(0.5, damping);
    const double done = animationDuration(a);
    EXPECT_GT(done, 0.2) << damping;
    EXPECT_LT(done, 5) << damping;
    for (double t = done; t < done + 1; t += 0.01)
      EXPECT_NEAR(springValue(0.5, damping, t), 1, 1.5e-3) << damping << " at " << t;
    EXPECT_EQ(animationProgress(a, done), 1);
  }
  EXPECT_GT(springValue(0.5, 0.3, 0.25), 1.3);  // a loose spring overshoots
  EXPECT_LE(springValue(0.5, 1.6, 0.25), 1);    // an overdamped one never does
}

TEST(Motion, KeyframesPassThroughTheirValues) {
  const KeyframeTrack track{0,
                            {{.value = 10, .duration = 1, .kind = Keyframe::Kind::linear},
                             {.value = 20, .duration = 1, .kind = Keyframe::Kind::cubic},
                             {.value = 5, .duration = 1, .kind = Keyframe::Kind::move}}};
  EXPECT_DOUBLE_EQ(track.duration(), 3);
  EXPECT_DOUBLE_EQ(track.valueAt(0.5), 5);
  EXPECT_DOUBLE_EQ(track.valueAt(1), 10);
  EXPECT_NEAR(track.valueAt(1.5), 15, 1e-9);  // eased, half way
  EXPECT_LT(track.valueAt(1.25), 12.5);       // slow out of the first
  EXPECT_DOUBLE_EQ(track.valueAt(2.9), 20);   // a move jumps at its end
  EXPECT_DOUBLE_EQ(track.valueAt(7), 5);
}

TEST(Motion, KeyframesEaseEachSegmentByItsOwnCurve) {
  const KeyframeTrack track{
      0,
      {{.value = 10, .duration = 1, .kind = Keyframe::Kind::cubic},  // ease in and out
       {.value = 20,
        .duration = 1,
        .kind = Keyframe::Kind::cubic,
        .control1 = {0.2, 0.8},
        .control2 = {0.3, 1}},
       {.value = 0,
        .duration = 2,
        .kind = Keyframe::Kind::cubic,
        .control1 = {0.34, 1.56},
        .control2 = {0.64, 1}}}};
  for (double x : {0.1, 0.25, 0.5, 0.9}) {
    EXPECT_NEAR(track.valueAt(x), 10 * bezierTiming(0.42, 0, 0.58, 1, x), 1e-9) << x;
    EXPECT_NEAR(track.valueAt(1 + x), 10 + 10 * bezierTiming(0.2, 0.8, 0.3, 1, x), 1e-9) << x;
    EXPECT_NEAR(track.valueAt(2 + 2 * x), 20 - 20 * bezierTiming(0.34, 1.56, 0.64, 1, x), 1e-9)
        << x;
  }
  EXPECT_GT(track.valueAt(1.25), 15);  // the fast start of its own curve
  EXPECT_LT(track.valueAt(3.2), 0);    // the last one overshoots past its value
}

// The first fill of the presented frame, with its transform applied to its bounds.
struct Shown {
  Rect bounds;
  double alpha = 0;
};
std::optional<Shown> shownFill(const DisplayList& list) {
  for (const auto& i : list)
    if (auto* f = std::get_if<FillItem>(&i.content)) {
      const Rect b = f->path.bounds();
      const Point o = i.transform.apply({b.x, b.y});
      const Point e = i.transform.apply({b.maxX(), b.maxY()});
      return Shown{{o.x, o.y, e.x - o.x, e.y - o.y}, solidColor(f->paint)->alpha};
    }
  return std::nullopt;
}

struct Slider {
  State<bool>* out;
  std::optional<Animation> animation;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kRight{"right"};
    auto right = ctx.state(kRight, false);
    *out = right;
    return View(Color::black())
        .frame(right.get() ? 40 : 20, 20)
        .offset(right.get() ? 100 : 0, 0)
        .animation(animation, right.get())
        .frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::topLeading()});
  }
};

TEST(Motion, AnimationModifierMovesAndReshapesFromWhereItWas) {
  testkit::Fixture f;
  State<bool> holder(std::make_shared<detail::StateBox<bool>>());
  Harness h(Slider{&holder, Animation::linear(1)}, f.options({200, 40}));
  h.update();
  holder.set(true);
  h.update();
  EXPECT_TRUE(h.host().isAnimating(0));
  f.clock.advance(0.5);
  auto mid = shownFill(h.host().presentedList(f.clock.now()));
  ASSERT_TRUE(mid);
  EXPECT_EQ(mid->bounds, Rect(50, 0, 30, 20));
  // Sent back mid-way: it turns from where it is shown, not from where it was going.
  holder.set(false);
  h.update();
  f.clock.advance(0.5);
  auto back = shownFill(h.host().presentedList(f.clock.now()));
  EXPECT_EQ(back->bounds, Rect(25, 0, 25, 20));
  f.clock.advance(0.6);
  EXPECT_FALSE(h.host().isAnimating(f.clock.now()));
  EXPECT_EQ(shownFill(h.host().presentedList(f.clock.now()))->bounds, Rect(0, 0, 20, 20));
}

TEST(Motion, WithoutAnAnimationChangesJump) {
  testkit::Fixture f;
  State<bool> holder(std::make_shared<detail::StateBox<bool>>());
  Harness h(Slider{&holder, std::nullopt}, f.options({200, 40}));
  h.update();
  holder.set(true);
  h.update();
  EXPECT_FALSE(h.host().isAnimating(0));
  EXPECT_EQ(shownFill(h.host().presentedList(0))->bounds, Rect(100, 0, 40, 20));
}

struct Reveal {
  State<bool>* out;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *out = shown;
    return ZStack({shown.get()
                       ? View(Color::black()).frame(20, 20).transition(Transition::opacity())
                       : EmptyView()})
        .frame(100, 100);
  }
};

TEST(Motion, TransactionsFadeInsertedViewsInAndRemovedOnesOut) {
  testkit::Fixture f;
  State<bool> shown(std::make_shared<detail::StateBox<bool>>());
  Harness h(Reveal{&shown}, f.options({100, 100}));
  h.update();
  h.host().withAnimation(Animation::linear(1), [&] { shown.set(true); });
  h.update();
  f.clock.advance(0.25);
  EXPECT_NEAR(shownFill(h.host().presentedList(f.clock.now()))->alpha, 0.25, 1e-9);
  f.clock.advance(1);
  EXPECT_NEAR(shownFill(h.host().presentedList(f.clock.now()))->alpha, 1, 1e-9);

  h.host().withAnimation(Animation::linear(1), [&] { shown.set(false); });
  h.update();
  EXPECT_FALSE(shownFill(h.displayList()));  // gone from the frame built
  f.clock.advance(0.75);
  auto leaving = shownFill(h.host().presentedList(f.clock.now()));
  ASSERT_TRUE(leaving);  // but still shown, fading
  EXPECT_NEAR(leaving->alpha, 0.25, 1e-9);
  f.clock.advance(0.5);
  EXPECT_FALSE(shownFill(h.host().presentedList(f.clock.now())));
}

TEST(Motion, ShownDrawingsOutliveTheFramesTheyCameFrom) {
  // The animator holds each frame it takes rather than copying its drawings, and lets it go
  // at the next: a drawing leaving over several rebuilt frames keeps fading out from its own
  // copy, and nothing shown points at the views of a frame gone.
  testkit::Fixture f;
  State<bool> shown(std::make_shared<detail::StateBox<bool>>());
  Harness h(Reveal{&shown}, f.options({100, 100}));
  h.update();
  shown.set(true);
  h.update();
  h.host().withAnimation(Animation::linear(1), [&] { shown.set(false); });
  h.update();
  for (int frame = 1; frame <= 3; ++frame) {
    f.clock.advance(0.2);
    h.host().setSize({100, 100});
    h.update();  // a frame rebuilt while the drawing leaves
    const DisplayList presented = h.host().presentedList(f.clock.now());
    const auto leaving = shownFill(presented);
    ASSERT_TRUE(leaving) << frame;
    EXPECT_NEAR(leaving->alpha, 1 - 0.2 * frame, 1e-9) << frame;
    EXPECT_EQ(leaving->bounds, Rect(40, 40, 20, 20)) << frame;
    for (const auto& item : presented) EXPECT_EQ(item.source, nullptr) << frame;
  }
  f.clock.advance(0.5);
  h.update();
  EXPECT_FALSE(shownFill(h.host().presentedList(f.clock.now())));
}

TEST(Motion, TheAnimatorShowsAFrameAsItWasTaken) {
  // Taken by reference, a frame is copied: changing the caller's list after does not change
  // what is shown. Taken shared, it is held while the caller lets it go.
  Path square;
  square.addRect({0, 0, 10, 10});
  DisplayList list{{FillItem{square, RGBA{1, 0, 0, 1}}, Transform{}, nullptr}};
  Animator copied;
  copied.commit(list, {});
  std::get<FillItem>(list[0].content).paint = RGBA{0, 0, 1, 1};
  list.push_back({EndGroup{}, Transform{}, nullptr});
  const DisplayList first = copied.frame(0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(solidColor(std::get<FillItem>(first[0].content).paint), RGBA(1, 0, 0, 1));

  Animator held;
  auto shared = std::make_shared<const DisplayList>(list);
  held.commit(shared, {});
  shared.reset();
  const DisplayList second = held.frame(0);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(solidColor(std::get<FillItem>(second[0].content).paint), RGBA(0, 0, 1, 1));
}

// A 20-point square shown while `*show` holds, coming and going by `t`.
Harness comingAndGoing(testkit::Fixture& f, const std::shared_ptr<bool>& show, Transition t,
                       bool reduceMotion) {
  EnvironmentValues env;
  env.reduceMotion = reduceMotion;
  Harness h(GeometryReader([show, t](const GeometryProxy&) {
              return *show ? View(Color::black()).frame(20, 20).transition(t) : EmptyView();
            }),
            f.options({100, 100}, env));
  h.update();
  return h;
}

TEST(Motion, TransitionsMoveAndScaleButReduceMotionOnlyFades) {
  struct Case {
    Transition transition;
    bool reduceMotion;
    Rect bounds;  // half way in; the reader places it at its top left
    double alpha;
  };
  const Case cases[] = {
      {Transition::move(Edge::leading), false, {-10, 0, 20, 20}, 1},
      {Transition::scaled(0), false, {5, 5, 10, 10}, 1},
      {Transition::offset(0, 10), false, {0, 5, 20, 20}, 1},
      {Transition::move(Edge::leading), true, {0, 0, 20, 20}, 0.5},
      // Combined with the opacity transition: the geometry and a fade at once, and one fade
      // only under reduce motion.
      {Transition::scaled(0).combined(Transition::opacity()), false, {5, 5, 10, 10}, 0.5},
      {Transition::opacity().combined(Transition::move(Edge::leading)),
       false,
       {-10, 0, 20, 20},
       0.5},
      {Transition::move(Edge::leading).combined(Transition::opacity()), true, {0, 0, 20, 20}, 0.5},
  };
  for (const auto& c : cases) {
    testkit::Fixture f;
    auto show = std::make_shared<bool>(false);
    Harness h = comingAndGoing(f, show, c.transition, c.reduceMotion);
    h.host().withAnimation(Animation::linear(1), [&] { *show = true; });
    h.host().setSize({100, 100});
    h.update();
    f.clock.advance(0.5);
    auto mid = shownFill(h.host().presentedList(f.clock.now()));
    ASSERT_TRUE(mid);
    EXPECT_EQ(mid->bounds, c.bounds) << static_cast<int>(c.transition.kind) << c.reduceMotion;
    EXPECT_NEAR(mid->alpha, c.alpha, 1e-9);
  }
}

TEST(Motion, ReduceMotionCrossFadesColoursButDoesNotMove) {
  testkit::Fixture f;
  EnvironmentValues env;
  env.reduceMotion = true;
  State<bool> holder(std::make_shared<detail::StateBox<bool>>());
  Harness h(Slider{&holder, Animation::linear(1)}, f.options({200, 40}, env));
  h.update();
  holder.set(true);
  h.update();
  f.clock.advance(0.5);
  EXPECT_EQ(shownFill(h.host().presentedList(f.clock.now()))->bounds, Rect(100, 0, 40, 20));
}

TEST(Motion, PeriodicTimelinesTickAndPausedOnesHold) {
  testkit::Fixture f;
  f.clock.advance(10.2);
  std::vector<double> dates;
  auto paused = std::make_shared<bool>(false);
  Harness h(GeometryReader([&dates, paused](const GeometryProxy&) {
              TimelineSchedule s = TimelineSchedule::periodic(10, 0.5);
              s.paused = *paused;
              return TimelineView(s, [&dates](const TimelineContext& t) {
                dates.push_back(t.date);
                return Text(std::to_string(t.date));
              });
            }),
            f.options({100, 100}));
  h.update();
  EXPECT_DOUBLE_EQ(dates.back(), 10);
  EXPECT_DOUBLE_EQ(*h.host().nextUpdateTime(), 10.5);
  EXPECT_FALSE(h.host().needsUpdate());
  f.clock.advance(0.35);
  EXPECT_TRUE(h.host().needsUpdate());
  h.update();
  EXPECT_DOUBLE_EQ(dates.back(), 10.5);
  *paused = true;
  f.clock.advance(2);
  h.host().setSize({100, 100});
  h.update();
  EXPECT_DOUBLE_EQ(dates.back(), 10.5);
  EXPECT_FALSE(h.host().nextUpdateTime());
}

TEST(Motion, KeyframeAnimatorsPlayWhenTheirTriggerChanges) {
  testkit::Fixture f;
  auto taps = std::make_shared<int>(0);
  std::vector<double> values;
  const KeyframeTrack track{0, {{.value = -10, .duration = 0.2}, {.value = 0, .duration = 0.2}}};
  Harness h(GeometryReader([&, taps](const GeometryProxy&) {
              return KeyframeAnimator(*taps, track, [&](double y) {
                values.push_back(y);
                return EmptyView();
              });
            }),
            f.options({100, 100}));
  h.update();
  EXPECT_EQ(values.back(), 0);
  EXPECT_FALSE(h.host().nextUpdateTime());
  *taps = 1;
  h.host().setSize({100, 100});
  h.update();
  f.clock.advance(0.1);
  ASSERT_TRUE(h.host().needsUpdate());
  h.update();
  EXPECT_NEAR(values.back(), -5, 1e-9);
  f.clock.advance(0.5);
  h.update();
  EXPECT_EQ(values.back(), 0);
  EXPECT_FALSE(h.host().nextUpdateTime());
}

}  // namespace

TEST(Motion, ASpringKeyframeWithItsOwnResponseFollowsThatSpringAndEndsOnItsValue) {
  // A 0.3 s segment on a 0.5 s spring without bounce, then a 0.45 s one on a 0.5 s spring
  // of bounce 0.3 (damping 0.7).
  const KeyframeTrack track{0,
                            {{.value = 10,
                              .duration = 0.3,
                              .kind = Keyframe::Kind::spring,
                              .dampingFraction = 1,
                              .response = 0.5},
                             {.value = 4,
                              .duration = 0.45,
                              .kind = Keyframe::Kind::spring,
                              .dampingFraction = 0.7,
                              .response = 0.5}}};
  for (double t : {0.0, 0.1, 0.2, 0.29})
    EXPECT_NEAR(track.valueAt(t), 10 * springValue(0.5, 1, t), 1e-12) << t;
  EXPECT_LT(track.valueAt(0.29), 9.9);       // the slower spring is not there yet ...
  EXPECT_DOUBLE_EQ(track.valueAt(0.3), 10);  // ... but the segment ends on its value
  for (double t : {0.05, 0.2, 0.44})
    EXPECT_NEAR(track.valueAt(0.3 + t), 10 - 6 * springValue(0.5, 0.7, t), 1e-12) << t;
  EXPECT_DOUBLE_EQ(track.valueAt(0.75), 4);
  // Without a response of its own, a spring keyframe's response is its duration; a
  // response that cannot be one falls back to it.
  for (std::optional<double> response : {std::optional<double>{}, std::optional<double>{-1.0},
                                         std::optional<double>{std::nan("")}}) {
    const KeyframeTrack own{
        0, {{.value = 1, .duration = 0.4, .kind = Keyframe::Kind::spring, .response = response}}};
    EXPECT_NEAR(own.valueAt(0.2), springValue(0.4, 0.7, 0.2), 1e-12);
  }
}

TEST(Motion, AsymmetricTransitionsComeOneWayAndGoAnotherAndAPushCrossesTheView) {
  struct Case {
    const char* what;
    Transition transition;
    bool reduceMotion;
    Rect in, out;  // half way in, and half way out
    double alpha;
  };
  const Case cases[] = {
      {"symmetric", Transition::scaled(0), false, {5, 5, 10, 10}, {5, 5, 10, 10}, 1},
      {"asymmetric",
       Transition::asymmetric(Transition::scaled(0), Transition::move(Edge::trailing)),
       false,
       {5, 5, 10, 10},
       {10, 0, 20, 20},
       1},
      {"push from the leading edge",
       Transition::push(Edge::leading),
       false,
       {-10, 0, 20, 20},
       {10, 0, 20, 20},
       0.5},
      {"push from the top",
       Transition::push(Edge::top),
       false,
       {0, -10, 20, 20},
       {0, 10, 20, 20},
       0.5},
      {"push under reduce motion only fades",
       Transition::push(Edge::leading),
       true,
       {0, 0, 20, 20},
       {0, 0, 20, 20},
       0.5},
  };
  for (const auto& c : cases) {
    testkit::Fixture f;
    auto show = std::make_shared<bool>(false);
    Harness h = comingAndGoing(f, show, c.transition, c.reduceMotion);
    for (bool coming : {true, false}) {
      h.host().withAnimation(Animation::linear(1), [&] { *show = coming; });
      h.host().setSize({100, 100});
      h.update();
      f.clock.advance(0.5);
      auto mid = shownFill(h.host().presentedList(f.clock.now()));
      ASSERT_TRUE(mid) << c.what;
      EXPECT_EQ(mid->bounds, coming ? c.in : c.out) << c.what << (coming ? " in" : " out");
      EXPECT_NEAR(mid->alpha, c.alpha, 1e-9) << c.what;
      f.clock.advance(1);
      h.update();
    }
  }
}
