/*
 * Drives the update card through a test host with a hand-moved clock and recorded haptics, and
 * checks its time functions directly. The fixture builds a card whose callbacks count into shared
 * state; a test mounts it, advances time in small steps, taps by identifier or label, then reads
 * the counters. The rise has to finish before the intro clock starts, which is why many tests
 * first run 0.6 seconds. Cards frozen at a time skip that wait and serve as still pictures. The
 * remaining tests evaluate the chute and scene values at their key instants, with no host.
 */
#include "agent/kit/moments/update_card.hpp"

#include <gtest/gtest.h>

#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::HapticFeedback;

// Tallies of the callbacks, plus the hop numbers handed to the mascot builder. The builder runs
// again whenever the scene is rebuilt, so hops holds repeats and the tests read only its last
// entry.
struct Calls {
  int update = 0, quiet = 0, later = 0, gone = 0;
  std::vector<int> hops;
};

struct UpdateCardTest : ::testing::Test {
  ui::testkit::Fixture f;
  Calls calls;

  // The callbacks capture the fixture by pointer. Each harness is a local of a test body, so it is
  // gone before the counters are.
  MVUpdateCard card(bool required, std::optional<double> frozenAt = std::nullopt) {
    return {.words = {.title = "A new version",
                      .line = "Fixes and a calmer page",
                      .stays = "Your limits stay",
                      .update = "Update now",
                      .quiet = "Later",
                      .bye = "Bye!",
                      .ember = "Ember"},
            .required = required,
            .frozenAt = frozenAt,
            .onUpdate = [this] { ++calls.update; },
            .onLater = [this] { ++calls.later; },
            .onGone = [this] { ++calls.gone; },
            .ember =
                [this](int hops) {
                  calls.hops.push_back(hops);
                  return ui::fill(ui::Circle(), ui::Color::white());
                }};
  }
  ui::HostOptions options(bool reduceMotion = false) {
    ui::EnvironmentValues env;
    env.reduceMotion = reduceMotion;
    return f.options({390, 760}, env);
  }
  // Moves the clock in small steps, rebuilding as a window's frames would.
  void run(ui::Harness& h, double seconds) {
    // The small tolerance stops a stray extra step: adding 0.1 eight times gives slightly less
    // than 0.8, which would otherwise start a ninth pass. The last step is cut to what remains, so
    // 0.05 seconds is one step of 0.05.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      f.clock.advance(std::min(0.1, seconds - t));
      h.update();
    }
  }
  bool shown(ui::Harness& h) { return h.find(ui::Query::testId("update-card-panel")).has_value(); }
};

// The tap raises the card's skip time, which moves the picture only. The haptic is a separate
// sleep begun when the rise ends, so it still falls due at its own time.
TEST_F(UpdateCardTest, TheLandingHapticComesFromTheEndOfTheRiseAndASkipDoesNotMoveIt) {
  ui::Harness h(ui::View(card(false)), options());
  EXPECT_TRUE(shown(h));
  run(h, 0.6);  // the rise is over
  EXPECT_TRUE(f.haptics.played.empty());
  // A tap on the mascot mid-fall skips to the settled picture without a haptic.
  ASSERT_TRUE(h.tap(ui::Query::testId("update-card-mascot")));
  EXPECT_TRUE(f.haptics.played.empty());
  run(h, 1.2);
  EXPECT_TRUE(f.haptics.played.empty());
  run(h, 0.8);  // 1.84 s after the rise ended
  EXPECT_EQ(f.haptics.played, (std::vector<HapticFeedback>{HapticFeedback::success}));
  // Settled: a tap is a selection haptic and a hop.
  ASSERT_TRUE(h.tap(ui::Query::testId("update-card-mascot")));
  h.update();
  EXPECT_EQ(f.haptics.played.back(), HapticFeedback::selection);
  // The tap that skipped did not count as a hop, so this is the first.
  EXPECT_EQ(calls.hops.back(), 1);
}

// A required card's put-away action is empty, so the backdrop tap has nothing to run. Its one
// haptic is a selection, played 0.36 seconds after the rise.
TEST_F(UpdateCardTest, ARequiredCardCannotBePutAway) {
  ui::Harness h(ui::View(card(true)), options());
  run(h, 1);
  EXPECT_EQ(f.haptics.played, (std::vector<HapticFeedback>{HapticFeedback::selection}));
  h.tap(ui::Query::testId("update-card-backdrop"));
  run(h, 1);
  EXPECT_TRUE(shown(h));
  EXPECT_EQ(calls.later, 0);
  EXPECT_FALSE(h.find(ui::Query::label("Later")));  // no quiet action of its own
  EXPECT_EQ(MVUpdateCard(card(true)).later(), nullptr);
}

TEST_F(UpdateCardTest, TheSecondaryButtonPutsTheCardAwayThenCallsLater) {
  ui::Harness h(ui::View(card(false)), options());
  run(h, 0.6);
  ASSERT_TRUE(h.tap(ui::Query::label("Later")));
  EXPECT_EQ(calls.later, 0);  // after the animation
  run(h, 1);
  EXPECT_EQ(calls.later, 1);
  EXPECT_FALSE(shown(h));
}

// The first tap sets the skip time to the settled instant. The second finds it already there and
// goes on to dismiss, even though the intro's real time has not run out.
TEST_F(UpdateCardTest, ABackdropTapSkipsTheIntroFirstThenPutsTheCardAway) {
  ui::Harness h(ui::View(card(false)), options());
  run(h, 0.6);
  h.tap(ui::Query::testId("update-card-backdrop"));
  run(h, 0.5);
  EXPECT_TRUE(shown(h));
  EXPECT_EQ(calls.later, 0);
  h.tap(ui::Query::testId("update-card-backdrop"));
  run(h, 1);
  EXPECT_EQ(calls.later, 1);
}

// The root is replaced while the dismissal is still animating, so the disappearance runs the
// stored action. The animation's later completion must then find it cleared.
TEST_F(UpdateCardTest, APendingDismissalRunsWhenTheCardLeavesTheScreenFirst) {
  ui::Harness h(ui::View(card(false)), options());
  run(h, 0.6);
  ASSERT_TRUE(h.tap(ui::Query::label("Later")));
  h.update();
  h.host().setRoot(ui::EmptyView());
  h.update();
  EXPECT_EQ(calls.later, 1);
  run(h, 1);
  EXPECT_EQ(calls.later, 1);  // once
}

TEST_F(UpdateCardTest, LeavingCallsGoneAtOnceWhenFrozenAndAfterTheDismissalOtherwise) {
  {
    // A frozen card calls back directly, with no animation to wait for. The leaving flag has to
    // change on a mounted card, because the card reacts to the change and not to the initial
    // value.
    ui::Harness h(ui::View(card(false, 1000)), options());
    EXPECT_TRUE(shown(h));
    auto leaving = card(false, 1000);
    leaving.leaving = true;
    h.host().setRoot(ui::View(leaving));
    h.update();
    EXPECT_EQ(calls.gone, 1);
  }
  {
    ui::Harness h(ui::View(card(false)), options(true));
    h.update();
    auto leaving = card(false);
    leaving.leaving = true;
    h.host().setRoot(ui::View(leaving));
    h.update();
    run(h, 0.05);
    // The counter is shared with the block above, so 2 means one more call here.
    EXPECT_EQ(calls.gone, 2);
    EXPECT_FALSE(shown(h));
  }
}

// Under reduce motion the elapsed time is the settled instant from the start, so the tap handler's
// skip branch cannot apply.
TEST_F(UpdateCardTest, ReduceMotionShowsTheSettledPictureWithoutHaptics) {
  ui::Harness h(ui::View(card(false)), options(true));
  run(h, 3);
  EXPECT_TRUE(shown(h));
  EXPECT_TRUE(f.haptics.played.empty());
  // A tap never skips under reduce motion: it hops.
  ASSERT_TRUE(h.tap(ui::Query::testId("update-card-mascot")));
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<HapticFeedback>{HapticFeedback::selection}));
}

// Five values with three turns to true give three hops; turning off adds none. Being frozen does
// not stop the hops.
TEST_F(UpdateCardTest, WavingHopsEachTimeItTurnsOn) {
  ui::Harness h(ui::View(card(false, 2600)), options());
  for (bool waving : {true, false, true, false, true}) {
    auto c = card(false, 2600);
    c.waving = waving;
    h.host().setRoot(ui::View(c));
    h.update();
    EXPECT_EQ(h.find(ui::Query::text("Bye!")).has_value(), waving);
  }
  EXPECT_EQ(calls.hops.back(), 3);
}

TEST_F(UpdateCardTest, TheWordsColumnScrollsPastItsLimit) {
  // 300 - 188 is 112, below the floor of 160; 760 - 188 is 572, above it.
  EXPECT_EQ(MVUpdateCard::columnLimit(300), 160);
  EXPECT_EQ(MVUpdateCard::columnLimit(760), 572);
}

TEST(UpdateChute, AlwaysHasTwoHands) {
  // One point or three are replaced by the default pair; exactly two would be kept.
  EXPECT_EQ(MVUpdateChute({{1, 2}}, 200, 1).hands, (std::vector<ui::Point>{{52, 120}, {208, 120}}));
  EXPECT_EQ(MVUpdateChute({{1, 2}, {3, 4}, {5, 6}}, 200, 1).hands,
            (std::vector<ui::Point>{{52, 120}, {208, 120}}));
  EXPECT_EQ(MVUpdateChute({{1, 2}, {3, 4}}, 200, 1).tips, 200);
  EXPECT_NEAR(MVUpdateChute::standard().overhang(), 32.0 / 65 * (0.94 * 104 * 0.94 + 205 - 228),
              1e-12);
  // 0.94 × 104 × 0.94 is about 91.89; adding 205 and taking 228 leaves 68.89, and 32/65 of that is
  // about 33.9.
  EXPECT_NEAR(MVUpdateChute::standard().overhang(), 33.9, 0.05);
}

// The scene's values at the instants the intro names.
TEST(UpdateScene, AtItsInstants) {
  const auto chute = MVUpdateChute::standard();
  const auto start = MVUpdateScene::optional(0, chute, 500);
  EXPECT_EQ(start.swing, -8);
  // No part of the drop is done at 0, so the whole distance remains, upwards and therefore
  // negative.
  EXPECT_NEAR(start.fall, -(chute.overhang() + 500 + MVUpdateCard::boxLift + 24), 1e-9);
  EXPECT_EQ(MVUpdateScene::optional(-1, chute, 500).opacity, 0);
  const auto landed = MVUpdateScene::optional(1840, chute, 500);
  EXPECT_EQ(landed.fall, 0);
  EXPECT_EQ(landed.swing, 0);
  EXPECT_EQ(landed.widen, 1);
  EXPECT_NEAR(MVUpdateScene::optional(1960, chute, 500).widen, 1.08, 1e-12);
  EXPECT_NEAR(MVUpdateScene::optional(2120, chute, 500).bounce, -7, 1e-12);
  const auto open = MVUpdateScene::fold(1880);
  EXPECT_EQ(open.alpha, 1);
  EXPECT_EQ(open.tall, 1);
  const auto gone = MVUpdateScene::fold(2560);
  EXPECT_EQ(gone.alpha, 0);
  EXPECT_NEAR(gone.rot, -38, 1e-12);
  EXPECT_EQ(MVUpdateScene::required(0).opacity, 0);
  EXPECT_NEAR(MVUpdateScene::required(80).pop, 0.35, 1e-12);
  EXPECT_NEAR(MVUpdateScene::required(360).pop, 1.1, 1e-12);
  EXPECT_EQ(MVUpdateScene::required(520).pop, 1);
  EXPECT_NEAR(MVUpdateScene::nod(264), 5, 1e-12);
  EXPECT_EQ(MVUpdateScene::nod(2000), 0);
  EXPECT_NEAR(MVUpdateScene::bob(0), 0, 1e-12);
  // 1.6 seconds is half of the 3.2 second cycle, the highest point of the bob.
  EXPECT_NEAR(MVUpdateScene::bob(1.6), -6, 1e-9);
}

}  // namespace
}  // namespace MarvaneDesign

namespace MarvaneDesign {
namespace {

// The card's scenes as still pictures at fixed times.
TEST_F(UpdateCardTest, FramesOfTheScenesAtFixedTimes) {
  // Mounts a fresh harness for each instant, so no state carries over, and returns copies that
  // outlive it.
  const auto mascotAt = [this](bool required, double t) {
    auto h = std::make_unique<ui::Harness>(ui::View(card(required, t)), options());
    const auto m = h->get(ui::Query::testId("update-card-mascot"));
    return std::pair{m.drawTransform(), m.opacity()};
  };
  const auto [midFall, midFallOpacity] = mascotAt(false, 1000);
  const auto [settled, settledOpacity] = mascotAt(false, 2600);
  EXPECT_EQ(midFallOpacity, 1);
  EXPECT_LT(midFall.ty, settled.ty);  // still above its landing place
  EXPECT_EQ(settled, mascotAt(false, 5000).first);
  EXPECT_EQ(settled, mascotAt(false, 2560).first);
  EXPECT_EQ(mascotAt(true, 0).second, 0);
  EXPECT_EQ(mascotAt(true, 520).second, 1);
  // 360 ms is the key where the pop overshoots to 1.1 before settling at 1.
  EXPECT_NEAR(mascotAt(true, 360).first.a, 1.1, 1e-9);
  // A frozen card never plays the arrival haptic.
  ui::Harness h(ui::View(card(false, 1000)), options());
  run(h, 3);
  EXPECT_TRUE(f.haptics.played.empty());
}

}  // namespace
}  // namespace MarvaneDesign

namespace MarvaneDesign {
namespace {

// In a short window the words scroll inside a box of the column's limit; in a tall one they
// stand at their own height.
TEST_F(UpdateCardTest, TheWordsScrollOnlyInAShortWindow) {
  // Frozen at 2600, the panel is up from the first build, so its height can be read without
  // running the clock.
  const auto panelHeight = [this](double windowHeight) {
    ui::Harness h(ui::View(card(false, 2600)), f.options({390, windowHeight}));
    return h.get(ui::Query::testId("update-card-panel")).frame().height;
  };
  // Headroom 64 and 28 below: a 160-point box in a 300-point window.
  EXPECT_EQ(panelHeight(300), 64 + 160 + 28);
  EXPECT_LT(panelHeight(760), 64 + 572 + 28);
}

}  // namespace
}  // namespace MarvaneDesign
