/*
 * Tests the voice player against a backend and media controls that record their calls as text. A
 * toggle, skip, seek or scrub goes into the player, and the tests read back the calls it made, the
 * place it keeps for each note and the state of its machine. The engine's answers have to be
 * emitted by hand, so a phase changes only when a test sends the event. The player is made on
 * first use, which is why stored defaults are written before player() is called.
 */
#include "agent/screens/chat/voice_player.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "platform/json/json.hpp"

namespace MarvaneChat {
namespace {

using platform::audio::ControlChanged;
using platform::audio::LengthKnown;
using platform::audio::PlaybackEnded;
using platform::audio::PlaybackFailed;
using platform::audio::TimeControl;
using platform::media_controls::Remote;
using Strings = std::vector<std::string>;

class VoicePlayerTest : public testing::VoicePlayerFixture {};

TEST_F(VoicePlayerTest, AnotherNoteKeepsTheFirstOnesPlaceAndResumesItLater) {
  playing("a", 7.5);
  // A load is recorded with the note, the rate and the start in seconds.
  EXPECT_EQ(backend().calls, (Strings{"load a 1 0", "play"}));
  EXPECT_EQ(controls_.calls, (Strings{"activate", "nowPlaying", "nowPlaying"}));

  // The position is taken from a's backend before it is let go, which is how 7.5 becomes a's
  // place.
  player().toggle("b", std::nullopt);
  EXPECT_EQ(log_->players[0], nullptr) << "a's backend is released and dropped";
  EXPECT_EQ(player().place("a"), 7.5);
  EXPECT_EQ(backend().calls, (Strings{"load b 1 0", "play"}));
  EXPECT_EQ(player().machine().current, "b");

  // The kept place is handed over as the start of the load, so no separate seek follows.
  player().toggle("a", std::nullopt);
  EXPECT_EQ(backend().calls, (Strings{"load a 1 7.5", "play"}));
}

TEST_F(VoicePlayerTest, PlacesFollowPausesUnloadsAndEnds) {
  playing("a", 0.3);
  player().toggle("a", std::nullopt);  // pause at 0.3: kept, however short
  EXPECT_EQ(backend().calls.back(), "pause");
  EXPECT_EQ(player().place("a"), 0.3);
  // A pause keeps any position, but an unload keeps one only above half a second. 0.2 is too
  // short, so the 0.3 from the pause survives.
  backend().nextPosition = 0.2;
  player().toggle("b", std::nullopt);  // unloading at 0.2 leaves the old place
  EXPECT_EQ(player().place("a"), 0.3);

  // 9 seconds is a position an unload would otherwise keep, so the empty place below shows that
  // the end of a note clears it.
  backend().nextPosition = 9;
  backend().emit(PlaybackEnded{});
  EXPECT_EQ(player().place("b"), std::nullopt) << "an ended note starts again from 0";
  EXPECT_EQ(player().machine().current, std::nullopt);
  EXPECT_EQ(controls_.calls.back(), "deactivate");
  EXPECT_EQ(controls_.shown, std::nullopt);
}

TEST_F(VoicePlayerTest, SkipsAndSeeksMoveThePlaceOrTheLoadedNote) {
  player();
  playing("a", 2);
  player().toggle("a", std::nullopt);
  backend().emit(ControlChanged{TimeControl::paused});
  player().toggle("b", std::nullopt);  // a keeps 2
  // 2 - 5 is below zero, hence under the half second, and the place is removed instead of being
  // stored as 0.
  player().skip("a", std::nullopt, -5);
  EXPECT_EQ(player().place("a"), std::nullopt) << "a place at or below half a second goes";
  player().skip("c", 4.0, 5);
  EXPECT_EQ(player().place("c"), 4.0) << "never past the known length";

  // b is loaded and paused: a seek past the end goes to the end and plays.
  backend().emit(ControlChanged{TimeControl::paused});
  // The recorder keeps the backend's calls from its load onward, so only those after this count
  // belong to the seek.
  const std::size_t before = backend().calls.size();
  // 1.5 of 10 seconds would be 15 and is held to 10. The seek also starts the paused note.
  player().seek("b", 10.0, 1.5);
  EXPECT_EQ(
      Strings(backend().calls.begin() + static_cast<std::ptrdiff_t>(before), backend().calls.end()),
      (Strings{"seek 10", "play"}));
  EXPECT_EQ(player().place("b"), 10.0);

  // Without a known length a seek only asks for the note.
  player().seek("d", std::nullopt, 0.5);
  EXPECT_EQ(player().machine().current, "d");
  EXPECT_EQ(player().place("d"), std::nullopt);
}

TEST_F(VoicePlayerTest, AScrubPausesThenSeeksOrResumes) {
  playing("a", 1);
  // The pause keeps the sound still while the user drags, and wasPlaying remembers that it has to
  // go on afterwards.
  player().beginScrub("a", 0.2);
  EXPECT_EQ(backend().calls.back(), "pause");
  ASSERT_TRUE(player().scrub());
  EXPECT_TRUE(player().scrub()->wasPlaying);
  // Fractions are held to 1 at most, so dragging past the end stays at the end.
  player().moveScrub(1.7);
  EXPECT_EQ(player().scrub()->fraction, 1);
  player().moveScrub(0.5);
  // 0.5 of 8 seconds gives the seek to 4. It comes before the play, so the old position is not
  // heard again.
  player().endScrub(8.0);
  EXPECT_EQ(player().scrub(), std::nullopt);
  EXPECT_EQ(Strings(backend().calls.end() - 2, backend().calls.end()), (Strings{"seek 4", "play"}));
  EXPECT_EQ(player().place("a"), 4.0);

  player().beginScrub("a", 0.9);
  player().cancelScrub();
  EXPECT_EQ(backend().calls.back(), "play") << "a cancelled scrub plays on without a seek";
  EXPECT_EQ(player().place("a"), 4.0);

  // A scrub of a note that is not loaded only moves its place.
  player().beginScrub("z", 0.5);
  // 0.5 of 0.8 is 0.4 seconds, under the half second a place needs, so nothing is kept; 0.5 of 30
  // gives 15.
  player().endScrub(0.8);
  EXPECT_EQ(player().place("z"), std::nullopt);
  player().beginScrub("z", 0.5);
  player().endScrub(30.0);
  EXPECT_EQ(player().place("z"), 15.0);
}

TEST_F(VoicePlayerTest, LengthsComeFromTheNoteAndTheEngine) {
  player().rememberLength("a", 12.0);
  // The first remembered length wins over later ones, while a length passed to length() wins over
  // the remembered one.
  player().rememberLength("a", 20.0);
  EXPECT_EQ(player().length("a", std::nullopt), 12.0) << "a remembered length is not replaced";
  EXPECT_EQ(player().length("a", 3.0), 3.0);
  // A length that is not a number or is negative is ignored, so the note stays without one.
  player().rememberLength("n", std::numeric_limits<double>::quiet_NaN());
  player().rememberLength("n", -1.0);
  EXPECT_EQ(player().length("n", std::nullopt), std::nullopt);

  playing("a");
  // Counts what was published so far, so that an unchanged length can be shown to publish nothing
  // more.
  const std::size_t published = controls_.calls.size();
  backend().emit(LengthKnown{12.0});
  EXPECT_EQ(controls_.calls.size(), published) << "an equal length changes nothing";
  // The engine's own measure does replace a remembered length, unlike rememberLength, and the
  // media controls are told.
  backend().emit(LengthKnown{12.5});
  EXPECT_EQ(player().length("a", std::nullopt), 12.5);
  ASSERT_TRUE(controls_.shown);
  EXPECT_EQ(controls_.shown->length, 12.5);
}

// An engine that keeps every handler it was given, as a late bus message or seek completion
// would, so the test can call one after its backend was replaced or the player went away.
struct KeepsHandlers final : platform::audio::AudioPlayer {
  explicit KeepsHandlers(std::vector<EventHandler>& kept) : kept(kept) {}
  std::vector<EventHandler>& kept;
  // Adds to the list and replaces nothing, so kept[0] belongs to a's backend and kept[1] to b's.
  void setOnEvent(EventHandler h) override { kept.push_back(std::move(h)); }
  void load(const std::string&, float, double) override {}
  void play() override {}
  void pause() override {}
  void seek(double) override {}
  void setRate(float) override {}
  double position() const override { return 0; }
  // Leaves the handler callable, so dropping late events is up to the player and not to the
  // engine.
  void release() override {}
};

TEST_F(VoicePlayerTest, EventsOfAReplacedOrOrphanedBackendAreDropped) {
  std::vector<platform::audio::AudioPlayer::EventHandler> kept;
  // Held by pointer so the test can destroy the player and then call its handlers. The list is
  // declared first and outlives it.
  auto own = std::make_unique<MVVoicePlayer>(
      MVVoicePlayerParts{.makeBackend = [&kept] { return std::make_unique<KeepsHandlers>(kept); },
                         .system = controls_});
  own->toggle("a", std::nullopt);
  own->toggle("b", std::nullopt);
  ASSERT_EQ(kept.size(), 2u);
  // Without telling backends apart, this would move b from loading to playing before b's own
  // engine had said so.
  kept[0](ControlChanged{TimeControl::playing});
  EXPECT_EQ(own->machine().phase, MVVoicePhase::loading) << "a's late event is not b's";
  kept[1](ControlChanged{TimeControl::playing});
  EXPECT_EQ(own->machine().phase, MVVoicePhase::playing);

  own.reset();
  kept[1](PlaybackEnded{});  // the player is gone: nothing is touched
  controls_.active = true;
  controls_.send(Remote{.kind = Remote::Kind::toggle});
}

TEST_F(VoicePlayerTest, RemoteCommandsActOnTheCurrentNoteOnly) {
  // Makes the player before the command is sent; otherwise nobody would be there to receive it.
  player();
  controls_.active = true;
  controls_.send(Remote{.kind = Remote::Kind::toggle});
  EXPECT_EQ(backends(), 0u) << "no current note: nothing";

  playing("a", 1);
  player().toggle("a", std::nullopt);
  backend().emit(ControlChanged{TimeControl::paused});
  const auto calls = backend().calls;
  // The calls are compared as a whole, so even a harmless second pause would be noticed.
  controls_.send(Remote{.kind = Remote::Kind::pause});
  EXPECT_EQ(backend().calls, calls) << "pause while paused does nothing";
  controls_.send(Remote{.kind = Remote::Kind::play});
  EXPECT_EQ(backend().calls.back(), "play");
  // A seek below zero is held to 0. The loaded note keeps 0 as its place, although a skip on an
  // unloaded note would remove so short a one.
  controls_.send(Remote{.kind = Remote::Kind::seek, .seconds = -3});
  EXPECT_EQ(backend().calls.back(), "seek 0");
  EXPECT_EQ(player().place("a"), 0.0);
}

TEST_F(VoicePlayerTest, SpeedAndPlayedNotesAreKeptInTheDefaults) {
  // 1.25 is not among the speeds, so the player falls back to normal. Of the 350 stored keys it
  // keeps the newest 300, k50 to k349.
  defaults_.set(MVVoicePlayer::kSpeedKey, platform::json::Json(1.25));
  std::vector<std::string> stored;
  for (int i = 0; i < 350; ++i) stored.push_back("k" + std::to_string(i));
  defaults_.set(MVVoicePlayer::kPlayedKey, platform::json::Json(stored));
  EXPECT_EQ(player().speed(), MVVoiceSpeed::normal);
  EXPECT_EQ(player().played().keys.size(), 300u);

  // The speeds go 1, 1.5, 2 and back to 1, so three steps end where they began.
  player().cycleSpeed();
  player().cycleSpeed();
  player().cycleSpeed();
  EXPECT_EQ(player().speed(), MVVoiceSpeed::normal);
  // A second Defaults on the same file shows that the speed was written to disk and not only held
  // in memory.
  EXPECT_EQ(platform::Defaults(defaults_.file()).number(MVVoicePlayer::kSpeedKey), 1.0);

  const std::string signed_ = "https://media.example/n.m4a?token=secret";
  playing(signed_);
  // Playing a second time must not add the key again, which the count of 1 below checks.
  backend().emit(ControlChanged{TimeControl::paused});
  backend().emit(ControlChanged{TimeControl::playing});
  const auto kept = platform::Defaults(defaults_.file()).stringList(MVVoicePlayer::kPlayedKey);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size(), 300u);
  EXPECT_EQ(kept->back(), MVVoicePlayer::playedKey(signed_));
  EXPECT_EQ(std::count(kept->begin(), kept->end(), MVVoicePlayer::playedKey(signed_)), 1);
  EXPECT_EQ(kept->back().size(), 64u);
  EXPECT_TRUE(player().hasPlayed(signed_));
  // The list was full at k50 to k349. Adding the new key at the back pushes k50 out of the front.
  EXPECT_EQ(kept->front(), "k51") << "the oldest key leaves";
}

TEST_F(VoicePlayerTest, SpeedReachesThePlayingEngine) {
  // Chosen before any note is loaded, the speed has to travel with the load; the later change
  // reaches the running engine as a rate call.
  player().cycleSpeed();
  playing("a");
  EXPECT_EQ(backend().calls.front(), "load a 1.5 0");
  player().cycleSpeed();
  EXPECT_EQ(backend().calls.back(), "rate 2");
  ASSERT_TRUE(controls_.shown);
  EXPECT_EQ(controls_.shown->rate, 2);
  EXPECT_EQ(controls_.shown->defaultRate, 2);
}

TEST_F(VoicePlayerTest, EventsRaisedWhileHandlingWaitTheirTurnAndPublishOnce) {
  playing("a");
  // The engine reports failure from inside the player's own pause: queued, then handled.
  struct FailsOnPause final : platform::audio::AudioPlayer {
    EventHandler handler;
    void setOnEvent(EventHandler h) override { handler = std::move(h); }
    void load(const std::string&, float, double) override {}
    void play() override {}
    void pause() override {
      // Calls back into the player while its own call to pause() is still on the stack.
      if (handler) handler(PlaybackFailed{});
    }
    void seek(double) override {}
    void setRate(float) override {}
    double position() const override { return 0; }
    // Empties the handler. If the failure were handled on the spot, this would destroy the handler
    // while it was still running, so the event has to wait until the pause has returned.
    void release() override { handler = {}; }
  };
  platform::media_controls::testing::RecordingMediaControls controls;
  MVVoicePlayer own(
      {.makeBackend = [] { return std::make_unique<FailsOnPause>(); }, .system = controls});
  own.toggle("x", std::nullopt);
  // Forgets what the first toggle published, leaving only the calls of the toggle that fails.
  controls.calls.clear();
  own.toggle("x", std::nullopt);  // pause → failed, handled after the pause
  EXPECT_TRUE(own.isFailed("x"));
  // The pause and the failure are published together once at the end, so the controls never see a
  // paused note in between.
  EXPECT_EQ(controls.calls, (Strings{"nowPlaying none", "deactivate"}));
}

TEST_F(VoicePlayerTest, KeepsOnlyTheMostRecentPlacesButNeverThePlayingNote) {
  playing("current", 3);
  // This is now the oldest place of all, so age alone would make it the first to go.
  player().toggle("current", std::nullopt);  // paused at 3, and still the loaded note
  // The last note is n304, five more than the limit of 300 allows. n0 is dropped, and the loaded
  // note is passed over although it is older.
  for (std::size_t i = 0; i < MVVoicePlayer::kKeptNotes + 5; ++i) {
    player().skip("n" + std::to_string(i), std::nullopt, 2);
  }
  EXPECT_EQ(player().place("n0"), std::nullopt);
  EXPECT_EQ(player().place("n304"), 2.0);
  EXPECT_EQ(player().place("current"), 3.0);
}

}  // namespace
}  // namespace MarvaneChat
