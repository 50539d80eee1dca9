/*
 * Drives a voice player on a scripted backend into one state after another and compares what
 * voiceLook makes of it for a given note. The look depends on the player's state, the note's
 * stored place or live position, and the length passed in, which turns a position into a fraction.
 * Writing backend().nextPosition moves the live position without an event, while the playing and
 * failed states need one emitted.
 */
#include "agent/screens/chat/voice_look.hpp"

#include <gtest/gtest.h>

#include "agent/screens/chat/tests/voice_player_fixture.hpp"

namespace MarvaneChat {
namespace {

using platform::audio::ControlChanged;
using platform::audio::PlaybackFailed;
using platform::audio::TimeControl;
using Meta = MVVoiceLook::Meta;
using Disc = MVVoiceLook::Disc;

class VoiceLookTest : public testing::VoicePlayerFixture {};

TEST_F(VoiceLookTest, ANoteNotStartedShowsItsLengthAndTheUnplayedDot) {
  EXPECT_EQ(
      voiceLook(player(), "a", 20.0),
      (MVVoiceLook{
          .disc = Disc::play, .fraction = 0, .meta = Meta::Length{.seconds = 20.0, .dot = true}}));
  EXPECT_EQ(voiceLook(player(), "a", std::nullopt).meta,
            (Meta::Value{Meta::Length{.seconds = std::nullopt, .dot = true}}));
}

// The dot goes as soon as the note is asked for, before the engine reports that it plays. The
// fraction moves at once too: 0.2 of 20 seconds is 0.01.
TEST_F(VoiceLookTest, LoadingShowsTheLengthUntilHalfASecondHasPlayed) {
  player().toggle("a", 20.0);
  backend().nextPosition = 0.2;
  EXPECT_EQ(voiceLook(player(), "a", 20.0),
            (MVVoiceLook{.disc = Disc::loading,
                         .fraction = 0.01,
                         .meta = Meta::Length{.seconds = 20.0, .dot = false}}));
  // 0.6 is past the half second, so the elapsed time replaces the length although no playing event
  // has come yet.
  backend().nextPosition = 0.6;
  const auto later = voiceLook(player(), "a", 20.0);
  EXPECT_EQ(later.meta, (Meta::Value{Meta::Elapsed{0.6}}));
  EXPECT_TRUE(later.chip);
  backend().emit(ControlChanged{TimeControl::playing});
  EXPECT_EQ(voiceLook(player(), "a", 20.0).disc, Disc::pause);
}

TEST_F(VoiceLookTest, APlaceOfANoteNotCurrentShowsWhereItRests) {
  // The note was never loaded, so the skip only stores a place: 0 + 12 = 12 seconds, and 12 / 30 =
  // 0.4.
  player().skip("a", 30.0, 12);
  const auto look = voiceLook(player(), "a", 30.0);
  EXPECT_EQ(look.disc, Disc::play);
  EXPECT_EQ(look.meta, (Meta::Value{Meta::Elapsed{12}}));
  EXPECT_TRUE(look.chip);
  EXPECT_DOUBLE_EQ(look.fraction, 0.4);
  // Without a length the skip has no upper limit and stores 50. Against 10 seconds that would be 5
  // and is held to 1; with no length there is nothing to divide by, so the fraction is 0.
  player().skip("b", std::nullopt, 50);
  EXPECT_EQ(voiceLook(player(), "b", 10.0).fraction, 1) << "past the length is the whole";
  EXPECT_EQ(voiceLook(player(), "b", std::nullopt).fraction, 0);
}

TEST_F(VoiceLookTest, AFailedNoteOffersARetryEvenWhileScrubbed) {
  player().toggle("a", 10.0);
  backend().emit(PlaybackFailed{});
  // The failure has already unloaded the note. The scrub still moves the fraction, but the failed
  // state decides the disc and the meta.
  player().beginScrub("a", 0.3);
  EXPECT_EQ(voiceLook(player(), "a", 10.0), (MVVoiceLook{.disc = Disc::retry,
                                                         .fraction = 0.3,
                                                         .meta = Meta::Failed{},
                                                         .chip = false,
                                                         .failed = true,
                                                         .scrubbing = true}));
}

TEST_F(VoiceLookTest, AScrubShowsItsTimeAndLeavesOtherNotesAlone) {
  playing("a", 1);
  player().beginScrub("a", 0.5);
  // The scrub time is the fraction of the length passed in, 0.5 * 8 = 4, and the disc stays at
  // pause while the note is held.
  EXPECT_EQ(voiceLook(player(), "a", 8.0), (MVVoiceLook{.disc = Disc::pause,
                                                        .fraction = 0.5,
                                                        .meta = Meta::Scrub{4},
                                                        .chip = true,
                                                        .scrubbing = true}));
  EXPECT_FALSE(voiceLook(player(), "b", 8.0).scrubbing);
  // Once played, the note loses its dot.
  player().endScrub(8.0);
  // Stopping unloads the note but keeps the place the scrub left, so the look now comes from the
  // stored 4 seconds.
  player().stop();
  EXPECT_EQ(voiceLook(player(), "a", 8.0).meta, (Meta::Value{Meta::Elapsed{4}}));
  // 4 - 10 falls below zero, which removes the place, so the length returns without the dot.
  player().skip("a", 8.0, -10);
  EXPECT_EQ(voiceLook(player(), "a", 8.0).meta,
            (Meta::Value{Meta::Length{.seconds = 8.0, .dot = false}}));
}

}  // namespace
}  // namespace MarvaneChat
