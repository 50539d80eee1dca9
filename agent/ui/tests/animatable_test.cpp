// Views rebuilt on every frame of an animated change from the number it animates.

#include "agent/ui/animatable.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// Shows the number it is built from, and takes pointers only past half way.
struct Opening {
  // Handed to Animatable as its own animation. Left empty, a change is animated only if the caller
  // wraps it in withAnimation.
  std::optional<Animation> own;
  View body(Context& ctx) const {
    static constexpr StateKey<bool> kOpen{"open"};
    auto open = ctx.state(kOpen, false);
    return VStack({Button("flip", [open] { open.set(!open.get()); }),
                   Animatable(
                       open.get() ? 1.0 : 0.0,
                       [](double p) {
                         // Rounded, not cut off: 0.29 * 100 comes out just below 29 in floating
                         // point and would otherwise show as 28.
                         const long percent = std::lround(p * 100);
                         return View(Color::rgb(0, 0, 1))
                             .frame(60, 20)
                             .overlay(Text(std::to_string(percent)).fixedSize())
                             .accessibilityIdentifier("panel")
                             .allowsHitTesting(p >= 0.5);
                       },
                       own)});
  }
};

std::string panelShows(Harness& h) { return h.get(Query::testId("panel")).linesShown().at(0); }

TEST(Animatable, AnAnimatedChangeRebuildsTheViewAtEachFramesValue) {
  testkit::ViewFixture f;
  Harness h = f.show(Opening{}, {.size = {200, 200}});
  EXPECT_EQ(panelShows(h), "0");
  h.host().withAnimation(Animation::linear(1), [&] { h.tap(Query::label("flip")); });
  // Runs before the clock moves, so the change starts at time 0 of the table below.
  h.update();
  struct Frame {
    double at;
    std::string shows;
    bool takesPointers;
  } frames[] = {{0, "0", false}, {0.25, "25", false}, {0.5, "50", true}, {1, "100", true}};
  double clock = 0;
  for (const auto& fr : frames) {
    // The table holds absolute times and the clock takes steps, here 0, 0.25, 0.25 and 0.5
    // seconds.
    f.clock.advance(fr.at - clock);
    clock = fr.at;
    h.update();
    EXPECT_EQ(panelShows(h), fr.shows) << fr.at;
    const Rect panel = h.get(Query::testId("panel")).frame();
    bool onPanel = false;
    // A hit may land on a view inside the panel, so the walk goes up through the parents to look
    // for its identifier. A null hit skips the loop and counts as not on the panel.
    for (const Node* n = h.host().hitTest({panel.midX(), panel.midY()}); n; n = n->parent())
      onPanel = onPanel || n->testId() == "panel";
    EXPECT_EQ(onPanel, fr.takesPointers) << fr.at;
  }
  EXPECT_FALSE(h.needsUpdate());  // at rest: no more frames asked for
}

TEST(Animatable, AChangeWithoutAnimationJumpsAndReduceMotionJumpsToo) {
  for (bool reduce : {false, true}) {
    testkit::ViewFixture f;
    Harness h = f.show(Opening{}, {.size = {200, 200}, .reduceMotion = reduce});
    // With reduced motion the change does ask for an animation, yet it must show 100 at the first
    // update, with the clock standing still.
    if (reduce)
      h.host().withAnimation(Animation::linear(1), [&] { h.tap(Query::label("flip")); });
    else
      h.tap(Query::label("flip"));
    h.update();
    EXPECT_EQ(panelShows(h), "100") << reduce;
  }
}

TEST(Animatable, ItsOwnAnimationRunsAndAChangePartWayCarriesOnFromThere) {
  testkit::ViewFixture f;
  Harness h = f.show(Opening{Animation::linear(2)}, {.size = {200, 200}});
  // No withAnimation here: the view's own two-second animation drives the change, so one second
  // later it shows 50.
  h.tap(Query::label("flip"));
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(panelShows(h), "50");
  h.tap(Query::label("flip"));  // back to 0 from the 0.5 shown, over 2 s
  f.clock.advance(1);
  h.update();
  // Half of the two seconds from 0.5 down to 0 gives 0.25; the next second finishes the way.
  EXPECT_EQ(panelShows(h), "25");
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(panelShows(h), "0");
}

}  // namespace
