/*
 * Drives the haptic score player against a recording haptic system and checks the calls that reach
 * it, in order. Engine notices come to the player through the manual executor, so a test first
 * reports a reset or a stop and then runs the executor to let the player act on it. The recorder's
 * failure flags make one chosen step of a play fail, which shows what the player keeps or gives up
 * afterwards.
 */
#include "agent/kit/moments/haptic_score_player.hpp"

#include <gtest/gtest.h>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/haptics/testing/recording_haptics.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneDesign {
namespace {

using G = MVHapticGesture;
using platform::haptics::RecordingHapticSystem;

const MVHapticPiece kClick{{0, {{G::click, 1, 0}}}};
const MVHapticPiece kThud{{0, {{G::thud, 1, 0}}}};

// The executor is built on the clock, so the clock has to be declared first.
struct ScorePlayerTest : ::testing::Test {
  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  std::shared_ptr<RecordingHapticSystem> haptics = std::make_shared<RecordingHapticSystem>();
};

TEST_F(ScorePlayerTest, WithoutHardwareItIsSilentAndTouchesNoEngine) {
  haptics->setSupportsHaptics(false);
  MVHapticScorePlayer player(haptics, main);
  EXPECT_EQ(player.palette(), MVHapticPalette::silent());
  player.prepare();
  player.play(kThud);
  player.finish();
  EXPECT_TRUE(haptics->calls().empty());
}

TEST_F(ScorePlayerTest, EmptyPiecesMakeNoEngine) {
  MVHapticScorePlayer player(haptics, main);
  EXPECT_EQ(player.palette(), MVHapticPalette::waveform());
  player.play({});
  // A part that has a start time but no notes counts as empty too.
  player.play({{100, {}}});
  EXPECT_TRUE(haptics->calls().empty());
}

TEST_F(ScorePlayerTest, PreparesAKeptEngineAndReplacesThePiecePlaying) {
  MVHapticScorePlayer player(haptics, main);
  player.prepare();
  ASSERT_EQ(haptics->engines().size(), 1U);
  const auto engine = haptics->engines()[0];
  EXPECT_TRUE(engine.playsHapticsOnly);
  EXPECT_FALSE(engine.autoShutdown);
  EXPECT_TRUE(engine.hasStoppedHandler);
  EXPECT_TRUE(engine.hasResetHandler);
  player.play(kThud);
  player.play(kClick);
  // The replacement is made before the old piece is stopped, and the old one stops before the new
  // one starts. The engine starts once, in prepare(), and both plays reuse it.
  EXPECT_EQ(haptics->calls(),
            (std::vector<std::string>{"makeEngine", "engine 0 start", "engine 0 makePlayer",
                                      "player 0 start 0", "engine 0 makePlayer", "player 0 stop 0",
                                      "player 1 start 0"}));
  // A click is a tap plus a 40 ms buzz. Event durations are in seconds, hence 0.04.
  const auto events = haptics->players()[1].pattern.events;
  ASSERT_EQ(events.size(), 2U);
  EXPECT_EQ(events[0].type, platform::haptics::EventType::transient);
  EXPECT_NEAR(events[1].duration, 0.04, 1e-12);
}

TEST_F(ScorePlayerTest, AResetEngineStartsAgainOnTheNextPlay) {
  MVHapticScorePlayer player(haptics, main);
  player.play(kClick);
  haptics->reportReset(0);
  EXPECT_TRUE(player.engineStarted());  // the note waits for the interface thread
  main.runUntilIdle();
  EXPECT_FALSE(player.engineStarted());
  player.play(kClick);
  // The same engine is started a second time; a reset does not cost a new one.
  EXPECT_EQ(haptics->engines()[0].starts, 2);
  EXPECT_EQ(haptics->engines().size(), 1U);
}

TEST_F(ScorePlayerTest, AHandlerAfterThePlayerWentDoesNothing) {
  {
    MVHapticScorePlayer player(haptics, main);
    player.play(kClick);
    haptics->reportStopped(0);
  }
  // The stop notice is still queued when the player is destroyed. The one task runs, and it must
  // cope with the player being gone.
  EXPECT_EQ(main.runUntilIdle(), 1U);
}

TEST_F(ScorePlayerTest, AFailedPlayStopsThePiecePlayingBeforeForgettingIt) {
  MVHapticScorePlayer player(haptics, main);
  player.play(kThud);
  haptics->failures().makePlayer = true;
  player.play(kClick);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(haptics->players()[0].stoppedAt);
  // Assigning the whole struct also clears makePlayer, so this time the new player is made and
  // fails only when started.
  haptics->failures() = {.startPlayer = true};
  player.play(kClick);
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(ScorePlayerTest, StopAndFinish) {
  MVHapticScorePlayer player(haptics, main);
  player.stop();
  EXPECT_TRUE(haptics->calls().empty());
  player.play(kClick);
  player.finish();
  player.finish();
  EXPECT_FALSE(player.hasEngine());
  EXPECT_EQ(haptics->engines()[0].stops, 1);
  player.play(kClick);  // a finished player makes a new engine
  EXPECT_EQ(haptics->engines().size(), 2U);
  haptics->failures().startEngine = true;
  // Without this finish() the next play would reuse the running engine and never meet the start
  // failure.
  player.finish();
  player.play(kClick);
  EXPECT_FALSE(player.hasEngine());
}

}  // namespace
}  // namespace MarvaneDesign
