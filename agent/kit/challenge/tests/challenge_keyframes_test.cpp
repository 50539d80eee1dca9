// The keyframe tracks sampled at their edges and the player over a manual clock.

#include "agent/kit/challenge/challenge_keyframes.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// The numbers are given in the order vertical shift, horizontal scale, vertical scale, opacity.
void expectFrame(const MVKeyframes::Frame& f, double ty, double sx, double sy, double opacity) {
  EXPECT_NEAR(f.ty, ty, 1e-9);
  EXPECT_NEAR(f.sx, sx, 1e-9);
  EXPECT_NEAR(f.sy, sy, 1e-9);
  EXPECT_NEAR(f.opacity, opacity, 1e-9);
}

// The pop lasts 460 ms, so its peak at six tenths falls at 276. Times outside the track hold the
// nearest end: −100 reads as 0 and 5000 as 460.
TEST(Keyframes, PopStartsSmallAndHiddenPeaksAtSixTenthsAndSettles) {
  const MVKeyframes pop = MVKeyframes::pop();
  expectFrame(pop.frame(0), 14, 0.55, 0.55, 0);
  expectFrame(pop.frame(-100), 14, 0.55, 0.55, 0);  // before time 0: the first stop
  expectFrame(pop.frame(276), 0, 1.06, 1.06, 1);
  expectFrame(pop.frame(460), 0, 1, 1, 1);
  expectFrame(pop.frame(5000), 0, 1, 1, 1);
  // The ease overshoots inside a stretch; the opacity never leaves 0 … 1.
  const MVKeyframes::Frame mid = pop.frame(200);
  // 1.06 is what the scale reaches at 276 ms, so being above it already at 200 comes from the
  // ease. The same ease would push the opacity over 1 if it were not limited.
  EXPECT_GT(mid.sx, 1.06);
  EXPECT_LE(mid.opacity, 1);
}

// The hop repeats every 1800 ms: 2448 is 648 into the second round. A time of −1152 has to wrap
// forward to 648 too, where a remainder that kept its sign would stay negative.
TEST(Keyframes, AnInfiniteTrackWrapsAlsoBeforeItsStart) {
  const MVKeyframes hop = MVKeyframes::hop();
  EXPECT_EQ(hop.frame(1800), hop.frame(0));
  expectFrame(hop.frame(2448), -30, 0.94, 1.07, 1);
  EXPECT_EQ(hop.frame(-1800 + 648), hop.frame(648));
}

// The middle stop takes over 0.2, so the opacity holds through the first half and is halfway at 75
// ms: (0.2 + 0.8) / 2 = 0.5. A track that names no opacity at all is opaque.
TEST(Keyframes, AStopWithoutOpacityCarriesTheEarlierOne) {
  const MVKeyframes track{
      .ms = 100, .stops = {{.at = 0, .opacity = 0.2}, {.at = 0.5}, {.at = 1, .opacity = 0.8}}};
  EXPECT_NEAR(track.frame(25).opacity, 0.2, 1e-9);
  EXPECT_NEAR(track.frame(50).opacity, 0.2, 1e-9);
  EXPECT_NEAR(track.frame(75).opacity, 0.5, 1e-9);
  const MVKeyframes none{.ms = 100, .stops = {{.at = 0, .ty = 4}, {.at = 1}}};
  EXPECT_EQ(none.frame(50).opacity, 1);
}

// Elapsed time comes in seconds and the result is in ms, less the delay: 0.05 s gives 50 − 100 =
// −50. A finished play gives 560, past the pop's 460, so it rests on the last stop. A frozen
// moment overrides the clock: 330 − 100 = 230, whatever the 9 s say.
TEST(KeyframePlay, LocalTimeFollowsTheDelayTheEndAndAFrozenMoment) {
  const MVKeyframePlay play{.frames = MVKeyframes::pop(), .delay = 100};
  EXPECT_DOUBLE_EQ(play.localTime(0.05, false, std::nullopt), -50);
  EXPECT_DOUBLE_EQ(play.localTime(0.3, false, std::nullopt), 200);
  EXPECT_DOUBLE_EQ(play.localTime(0.3, true, std::nullopt), 560);
  EXPECT_DOUBLE_EQ(play.localTime(9, false, 330.0), 230);
}

// Where the played view is drawn and how opaque it is; nothing drawn reads as opacity 0.
struct Drawn {
  double ty = 0;
  double opacity = 0;
};
// Keeps a stack of opacities, each group multiplied by those around it, and returns at the first
// fill with the value then on top. Each begin pushes and each end pops, so the 1 at the bottom
// remains.
Drawn drawn(ui::Harness& h) {
  std::vector<double> alpha{1};
  for (const auto& item : h.displayList()) {
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      alpha.push_back(alpha.back() * g->opacity);
    if (std::holds_alternative<ui::EndGroup>(item.content)) alpha.pop_back();
    if (std::holds_alternative<ui::FillItem>(item.content))
      return {item.transform.ty, alpha.back()};
  }
  return {};
}

TEST(KeyframePlay, ThePlayerRunsOnceThenRestsAndReduceMotionLeavesTheViewAlone) {
  ui::testkit::Fixture f;
  const ui::View art =
      ui::fill(ui::Rectangle(), ui::Color::black()).frame(20, 20).accessibilityIdentifier("art");
  ui::Harness h(art.modifier(playKeyframes(MVKeyframes::rise(), 0, 1, ui::UnitPoint::bottom())),
                f.options({100, 100}));
  h.update();
  EXPECT_EQ(drawn(h).opacity, 0);  // the first stop: invisible
  f.clock.advance(0.1);
  h.update();
  // The expected values come from the track itself, so this checks the player's timing and not the
  // curve.
  const MVKeyframes::Frame at100 = MVKeyframes::rise().frame(100);
  EXPECT_NEAR(drawn(h).opacity, at100.opacity, 1e-9);
  EXPECT_NEAR(drawn(h).ty, at100.ty, 1e-9);
  // Makes sure 100 ms is still mid-rise; a shift already at 0 would prove nothing.
  EXPECT_GT(at100.ty, 0);
  f.clock.advance(0.5);
  h.update();
  EXPECT_NEAR(drawn(h).opacity, 1, 1e-9);
  EXPECT_NEAR(drawn(h).ty, 0, 1e-9);

  ui::EnvironmentValues still;
  still.reduceMotion = true;
  // With a delay of 300 ms a playing view would still be invisible here, so full opacity on the
  // first update shows the track is not applied.
  ui::Harness calm(
      art.modifier(playKeyframes(MVKeyframes::rise(), 300, 1, ui::UnitPoint::bottom())),
      f.options({100, 100}, still));
  calm.update();
  EXPECT_NEAR(drawn(calm).opacity, 1, 1e-9);
  EXPECT_NEAR(drawn(calm).ty, 0, 1e-9);
}

TEST(KeyframePlay, AFrozenTimeHoldsThePlayerThere) {
  ui::testkit::Fixture f;
  const ui::View art =
      ui::fill(ui::Rectangle(), ui::Color::black()).frame(20, 20).accessibilityIdentifier("art");
  // The frozen time is set outside the modifier so that the player inside can read it. 230 is half
  // of the pop's 460 ms.
  ui::Harness h(art.modifier(playKeyframes(MVKeyframes::pop(), 0, 1, ui::UnitPoint::bottom()))
                    .environment<MVChallengeFrozenKey>(230.0),
                f.options({100, 100}));
  h.update();
  const double opacity = drawn(h).opacity;
  EXPECT_NEAR(opacity, MVKeyframes::pop().frame(230).opacity, 1e-9);
  // Two seconds are well past the pop's end, so a player that followed the clock would have
  // settled by now.
  f.clock.advance(2);
  h.update();
  EXPECT_NEAR(drawn(h).opacity, opacity, 1e-9);
}

}  // namespace
}  // namespace MarvaneDesign
