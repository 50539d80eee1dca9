/*
 * Checks the rumbles as data, their conversion into haptic patterns, and the player that runs
 * them. A rumble is a list of buzzes with a start and length in milliseconds and a level at each
 * end; the pattern built from it counts in seconds. The player tests share one hand-moved time
 * between the recorder and the player, so a test can stop or replace a rumble partway and see
 * which buzzes were felt.
 */
#include "agent/kit/moments/rumble.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "agent/kit/moments/shiver.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"

namespace MarvaneDesign {
namespace {

using platform::haptics::EventType;
using platform::haptics::RecordingHapticSystem;
using Buzz = MVRumble::Buzz;

TEST(Rumble, Lengths) {
  EXPECT_EQ(MVRumble::stageUp().length(), 2326);
  EXPECT_EQ(MVRumble::needsFix().length(), 1694);
  EXPECT_EQ(MVRumble{}.length(), 0);
}

TEST(Rumble, ScoreFromPairs) {
  // Pairs are length and amplitude. A length of 0 counts as 1 ms, so the rest of 40 puts the next
  // buzz at 1 + 40 = 41, and its amplitude of 300 is capped at 255, a level of 1.
  const auto r = MVRumble::score({{0, 100}, {40, 0}, {30, 300}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->buzzes, (std::vector<Buzz>{{0, 1, 100 / 255.0, 100 / 255.0}, {41, 30, 1.0, 1.0}}));
  // Rests alone give no rumble at all, not an empty one.
  EXPECT_FALSE(MVRumble::score({{20, 0}}));
  // An amplitude that is not a number rests; a length that is not one counts as 1 ms.
  const auto odd = MVRumble::score({{10, NAN}, {NAN, 50}});
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->buzzes, (std::vector<Buzz>{{10, 1, 50 / 255.0, 50 / 255.0}}));
}

TEST(Rumble, NeedsFixFollowsTheShiver) {
  const auto& r = MVRumble::needsFix();
  ASSERT_EQ(r.buzzes.size(), 10U);
  // The first six buzzes start on the shiver's swings, so that touch and picture agree, and their
  // amplitude falls by 8 each time, from 140 to 100. A change to the swings moves them too.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r.buzzes[i].at, MVShiver::swings()[i]);
    EXPECT_NEAR(r.buzzes[i].from * 255, 140 - 8 * i, 1e-9);
  }
  EXPECT_EQ(r.buzzes[6].at, 1104);
  EXPECT_EQ(r.buzzes[9].at, 1619);
  // The swing at 110 is too close to the one at 100 and gets no buzz. That leaves one swing and
  // the four closing buzzes, five in all, with the next start at 126.
  const auto skipped = MVRumble::needsFix({100, 110}, 0);
  ASSERT_EQ(skipped.buzzes.size(), 5U);
  EXPECT_EQ(skipped.buzzes[1].at, 126);
  // A negative time is held at 0, so no buzz is placed before the rumble begins.
  EXPECT_EQ(MVRumble::needsFix({}, -5).buzzes[0].at, 0);
}

TEST(Rumble, PatternTapsShortSteadyBuzzesAndRampsLongOnes) {
  const auto tick = MVRumble::flameSeenTick().pattern();
  ASSERT_TRUE(tick);
  EXPECT_EQ(tick->events[0].type, EventType::transient);
  EXPECT_NEAR(tick->events[0].relativeTime, 0.2, 1e-12);
  const auto stretch = MVRumble::stretch().pattern();
  ASSERT_TRUE(stretch);
  EXPECT_EQ(stretch->events[0].type, EventType::continuous);
  // The event itself is at full intensity because the curve carries the real level, rising from 20
  // to 120 of 255 over 0.42 s.
  EXPECT_EQ(stretch->events[0].parameter(platform::haptics::EventParameterID::intensity), 1.0F);
  ASSERT_EQ(stretch->curves.size(), 1U);
  EXPECT_NEAR(stretch->curves[0].points[0].value, 20 / 255.0, 1e-6);
  EXPECT_NEAR(stretch->curves[0].points[1].value, 120 / 255.0, 1e-6);
  EXPECT_NEAR(stretch->curves[0].points[1].relativeTime, 0.42, 1e-12);
}

struct RumblePlayerTest : ::testing::Test {
  // Declared before the recorder and the player, as both read it through their callbacks. Starting
  // at 10 shows that recorded times follow this clock: a buzz at the rumble's start is felt at
  // 10000 ms.
  double seconds = 10;
  std::shared_ptr<RecordingHapticSystem> haptics =
      std::make_shared<RecordingHapticSystem>([this] { return seconds; });
  MVRumblePlayer player{haptics, [this] { return seconds; }};
};

TEST_F(RumblePlayerTest, WithoutHardwareNothingIsTouched) {
  haptics->setSupportsHaptics(false);
  player.play(MVRumble::stageUp());
  player.stop();
  EXPECT_TRUE(haptics->calls().empty());
  EXPECT_FALSE(player.playing());
}

TEST_F(RumblePlayerTest, PlaysOnAnAutoShutdownEngineAndStopsMidway) {
  player.play(MVRumble::psst());
  ASSERT_EQ(haptics->engines().size(), 1U);
  EXPECT_TRUE(haptics->engines()[0].autoShutdown);
  EXPECT_EQ(player.playing(), MVRumble::psst());
  seconds += 0.1;
  player.stop();
  EXPECT_FALSE(player.playing());
  const auto felt = haptics->felt();
  ASSERT_EQ(felt.size(), 1U);  // the second buzz at 130 ms was cut
  EXPECT_EQ(felt[0].atMs, 10000);
  EXPECT_TRUE(player.hasEngine());
}

TEST_F(RumblePlayerTest, AFinishedRumbleIsNotStoppedAgain) {
  player.play(MVRumble::wake());
  seconds += 1;
  player.stop();
  // The rumble was over within the second, so stop() only clears the state, and the last recorded
  // call is still the start.
  EXPECT_EQ(haptics->calls().back(), "player 0 start 0");
  EXPECT_FALSE(player.playing());
}

TEST_F(RumblePlayerTest, ANewRumbleStopsTheOneBefore) {
  player.play(MVRumble::stageUp());
  seconds += 0.5;
  player.play(MVRumble::heartbeat());
  const auto players = haptics->players();
  ASSERT_EQ(players.size(), 2U);
  ASSERT_TRUE(players[0].stoppedAt);
  EXPECT_DOUBLE_EQ(*players[0].stoppedAt, 10.5);
  EXPECT_EQ(haptics->engines().size(), 1U);  // the engine is kept and started again
  // The engine may shut itself down when idle, so it is started before each rumble and not assumed
  // to be running.
  EXPECT_EQ(haptics->engines()[0].starts, 2);
}

TEST_F(RumblePlayerTest, FailuresLeaveItAsItWas) {
  haptics->failures().startEngine = true;
  player.play(MVRumble::wake());
  EXPECT_FALSE(player.hasEngine());
  // Assigning the struct clears the earlier flag, so each round fails at one later step: starting
  // the engine, making the player, starting the player.
  haptics->failures() = {.makePlayer = true};
  player.play(MVRumble::wake());
  EXPECT_FALSE(player.hasEngine());  // an engine is kept only once a rumble played on it
  EXPECT_FALSE(player.playing());
  haptics->failures() = {.startPlayer = true};
  player.play(MVRumble::wake());
  EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace MarvaneDesign
