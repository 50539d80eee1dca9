/*
 * Checks the updated moment in two ways: its static time functions at key instants, and a mounted
 * view driven by a hand-moved clock with recorded haptics and announcements. The helpers build a
 * moment, optionally frozen or carrying a coin text, and host options with or without reduce
 * motion. Each test owns its fixture, so haptics from one cannot reach another. The last test
 * probes the clipping outline by asking which points lie inside it.
 */
#include "agent/kit/moments/updated_moment.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::HapticFeedback;

// Neither callback captures anything, so a moment can outlive the scope that built it.
MVUpdatedMoment moment(std::optional<double> frozenAt = std::nullopt,
                       std::optional<std::string> coins = std::nullopt) {
  return {.title = "All updated",
          .line = "Just as you left it",
          .stays = "Your limits stayed",
          .go = "Let's go",
          .emberLabel = "Ember climbs out",
          .coins = std::move(coins),
          .frozenAt = frozenAt,
          .onGo = [] {},
          .ember = [] { return ui::fill(ui::Circle(), ui::Color::white()); }};
}

ui::HostOptions options(ui::testkit::Fixture& f, bool reduceMotion = false) {
  ui::EnvironmentValues env;
  env.reduceMotion = reduceMotion;
  return f.options({390, 760}, env);
}

// The scene's parts at the instants the moment names.
TEST(UpdatedMoment, SceneAtItsInstants) {
  struct Box {
    double t, appear, scale;
  };
  for (const Box r : {Box{0, 0, 0.3}, {480, 1, 1.1}, {720, 1, 1}, {5000, 1, 1}}) {
    EXPECT_NEAR(MVUpdatedMoment::appear(r.t), r.appear, 1e-9) << r.t;
    EXPECT_NEAR(MVUpdatedMoment::boxScale(r.t), r.scale, 1e-9) << r.t;
  }
  struct Rise {
    double t, rise;
  };
  // The height holds at 76 until just before 420 ms, overshoots to -68 at 760 and rests at -58.
  for (const Rise r : {Rise{0, 76}, {419, 76}, {760, -68}, {900, -58}, {5000, -58}})
    EXPECT_NEAR(MVUpdatedMoment::rise(r.t), r.rise, 1e-9) << r.t;
  EXPECT_EQ(MVUpdatedMoment::bob(480), 0);
  // One bob lasts 3000 ms from 480: up by 1980, back by 3480. At 900 ms a straight line would give
  // 420 / 1500 = 0.28, so 0.163 shows the slow start of the curve.
  EXPECT_NEAR(MVUpdatedMoment::bob(1980), 1, 1e-12);
  EXPECT_NEAR(MVUpdatedMoment::bob(3480), 0, 1e-12);
  EXPECT_NEAR(MVUpdatedMoment::bob(900), 0.163, 0.001);
  // The clock: frozen wins, then reduce motion, then the motion clock.
  EXPECT_EQ(moment(1234).elapsed(50, 10, true), 1234);
  EXPECT_EQ(moment().elapsed(50, 10, true), 900);
  // Half a second between start and now, in milliseconds.
  EXPECT_EQ(moment().elapsed(10.5, 10, false), 500);
}

TEST(UpdatedMoment, FramesOfTheMascotAtFixedTimes) {
  ui::testkit::Fixture f;
  {
    // The mascot's opacity switches between 419 and 420 ms, with no fade.
    ui::Harness h(ui::View(moment(419)), options(f));
    EXPECT_EQ(h.get(ui::Query::label("Ember climbs out")).opacity(), 0);
  }
  {
    ui::Harness h(ui::View(moment(420)), options(f));
    const auto ember = h.get(ui::Query::label("Ember climbs out"));
    EXPECT_EQ(ember.opacity(), 1);
    EXPECT_TRUE(ember.element().hasTrait(ui::AccessibilityTrait::image));
  }
  {
    // The bob value is already 0.163 at 900 ms and still changing, yet the two frozen frames must
    // report the same height.
    ui::Harness early(ui::View(moment(900)), options(f));
    ui::Harness late(ui::View(moment(1500)), options(f));
    EXPECT_NEAR(early.get(ui::Query::label("Ember climbs out")).frame().y,
                late.get(ui::Query::label("Ember climbs out")).frame().y, 1e-9);
  }
}

TEST(UpdatedMoment, TheArrivalHapticPlaysAt760Milliseconds) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(moment()), options(f));
  // 0.75 and then 0.77 seconds bracket the 760 ms instant.
  f.clock.advance(0.75);
  h.update();
  EXPECT_TRUE(f.haptics.played.empty());
  f.clock.advance(0.02);
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<HapticFeedback>{HapticFeedback::success}));
}

TEST(UpdatedMoment, FrozenReducedOrLeftEarlyItPlaysNothing) {
  // The first pass is frozen at 300 ms without reduce motion; the second is unfrozen with it.
  // Either one alone must silence the arrival.
  for (const bool reduce : {false, true}) {
    ui::testkit::Fixture f;
    ui::Harness h(ui::View(moment(reduce ? std::nullopt : std::optional<double>(300))),
                  options(f, reduce));
    f.clock.advance(2);
    h.update();
    EXPECT_TRUE(f.haptics.played.empty()) << reduce;
  }
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(moment()), options(f));
  f.clock.advance(0.3);
  h.update();
  // The view leaves at 0.3 seconds, before the haptic is due; the further second would reveal one
  // left pending.
  h.host().setRoot(ui::EmptyView());
  h.update();
  f.clock.advance(1);
  h.update();
  EXPECT_TRUE(f.haptics.played.empty());
}

TEST(UpdatedMoment, TheCoinPillIsAnnouncedAndTickedOncePerAppearance) {
  ui::testkit::Fixture f;
  // Even a frozen moment ticks and announces its coins, and the extra update must not repeat
  // either.
  ui::Harness h(ui::View(moment(1000, "+20 coins")), options(f));
  h.update();
  EXPECT_EQ(f.haptics.played, (std::vector<HapticFeedback>{HapticFeedback::selection}));
  ASSERT_EQ(f.announcer.announced.size(), 1U);
  EXPECT_EQ(f.announcer.announced[0].first, "+20 coins");
  ui::Harness empty(ui::View(moment(1000)), options(f));
  EXPECT_FALSE(empty.find(ui::Query::text("+20 coins")));
}

TEST(UnboxOpening, IsTheAreaAboveTheBoxAndItsSlot) {
  const ui::Path p = UnboxOpening().path({0, 0, 300, 300});
  // In a 300-point square the probes at x 10 put the main edge between y 229 and 231. The later
  // ones find the slot's side and bottom.
  EXPECT_TRUE(p.contains({10, 229}));
  EXPECT_FALSE(p.contains({10, 231}));
  EXPECT_TRUE(p.contains({102, 292}));
  EXPECT_FALSE(p.contains({100, 250}));
  EXPECT_FALSE(p.contains({150, 294}));
}

}  // namespace
}  // namespace MarvaneDesign
