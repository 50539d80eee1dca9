/*
 * Plays short generated sounds through the real GStreamer engine into a silent sink and checks the
 * events and positions the player reports. The fixture owns a private main context, and events
 * reach the handler only while a test iterates it. Each test makes a player, loads a file and
 * pumps the loop until a condition holds or the time bound passes. The events gathered on the way
 * are then compared with what was expected, and their trace is printed when a check fails.
 */
#include "platform/audio/gst_audio_player.hpp"

#include <gst/gst.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/audio/tests/audio_fixtures.hpp"

namespace platform::audio {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::runToEnd;
using testing::writeToneWav;

// Every wait in these tests ends after this long, whatever the engine does.
constexpr auto kAudioWaitBound = std::chrono::seconds(15);

class GstAudioPlayerTest : public ::testing::Test {
 protected:
  // GStreamer must be ready before the first player exists, as one test runs an encoder pipeline
  // before it makes any.
  static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

  void SetUp() override {
    cache_ = fs::temp_directory_path() / ("mv-audio-" + std::to_string(::getpid()));
    fs::remove_all(cache_);
    fs::create_directories(cache_);
    context_ = g_main_context_new();
  }
  void TearDown() override {
    // The player goes first, then whatever is still pending on the context is dispatched while
    // both the context and the event list exist.
    player_.reset();
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_unref(context_);
    fs::remove_all(cache_);
  }

  // Replaces the previous player, so a reference from an earlier call is no longer valid. With
  // sync=true the sink follows the clock, and playback takes real time without a sound device.
  GstAudioPlayer& makePlayer() {
    player_ = std::make_unique<GstAudioPlayer>(
        GstAudioOptions{.sink = "fakesink sync=true", .cacheFolder = cache_, .context = context_});
    player_->setOnEvent([this](const AudioEvent& event) {
      // The event is stored before the test's own hook runs, so the hook already finds it in
      // events_.
      events_.push_back(event);
      if (onEvent_) {
        onEvent_(event);
      }
    });
    return *player_;
  }

  // Runs the test's loop until `done` holds or the bound passes; whether it held.
  bool pumpUntil(const std::function<bool()>& done) {
    const auto end = Clock::now() + kAudioWaitBound;
    while (!done()) {
      if (Clock::now() > end) {
        return false;
      }
      // The iteration doesn't block, so the time bound is still checked when no event arrives. The
      // short sleep is taken only when nothing was dispatched, which keeps the wait from spinning.
      if (!g_main_context_iteration(context_, FALSE)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    return true;
  }

  template <class E>
  int count() const {
    int n = 0;
    for (const auto& event : events_) {
      n += std::holds_alternative<E>(event) ? 1 : 0;
    }
    return n;
  }
  // A failure counts as an end too, so a broken playback stops the wait at once instead of using
  // up the whole bound. The tests then check which of the two came.
  bool ended() const { return count<PlaybackEnded>() + count<PlaybackFailed>() > 0; }

  std::string trace() const {
    std::string text;
    for (const auto& event : events_) {
      text += describe(event) + "; ";
    }
    return text;
  }

  fs::path cache_;
  GMainContext* context_ = nullptr;
  std::unique_ptr<GstAudioPlayer> player_;
  std::vector<AudioEvent> events_;
  std::function<void(const AudioEvent&)> onEvent_;
};

TEST_F(GstAudioPlayerTest, PlaysWavAndOpusToTheirEndInOrder) {
  writeToneWav(cache_ / "tone.wav", 2.0, 440);
  // 20 buffers of 4800 samples are 96000 samples, which at 48000 per second last 2.0 seconds, the
  // same as the WAV, so both files share one length check.
  ASSERT_TRUE(
      runToEnd("audiotestsrc num-buffers=20 samplesperbuffer=4800 freq=440 ! "
               "audio/x-raw,rate=48000,channels=1 ! audioconvert ! opusenc ! oggmux ! "
               "filesink location=" +
               (cache_ / "tone.ogg").string()));
  for (const char* name : {"tone.wav", "tone.ogg"}) {
    SCOPED_TRACE(name);
    events_.clear();
    GstAudioPlayer& player = makePlayer();
    player.load((cache_ / name).string(), 1.0f, 0);
    player.play();
    ASSERT_TRUE(pumpUntil([&] { return ended(); })) << trace();

    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.front(), AudioEvent(ControlChanged{TimeControl::waiting})) << trace();
    EXPECT_EQ(events_.back(), AudioEvent(PlaybackEnded{})) << trace();
    EXPECT_EQ(count<PlaybackFailed>(), 0) << trace();
    EXPECT_EQ(count<PlaybackEnded>(), 1) << trace();
    bool playing = false;
    std::optional<double> length;
    for (std::size_t i = 0; i < events_.size(); ++i) {
      playing = playing || events_[i] == AudioEvent(ControlChanged{TimeControl::playing});
      if (const auto* known = std::get_if<LengthKnown>(&events_[i])) {
        length = known->seconds;
      }
      // Only direct neighbours are compared: a state may come back later, but not twice in a row.
      if (i > 0 && std::holds_alternative<ControlChanged>(events_[i])) {
        EXPECT_NE(events_[i], events_[i - 1]) << "a repeated state: " << trace();
      }
    }
    EXPECT_TRUE(playing) << trace();
    ASSERT_TRUE(length) << trace();
    EXPECT_NEAR(*length, 2.0, 0.05);
  }
}

TEST_F(GstAudioPlayerTest, ReportsOneFailureForWhatItCannotOrMayNotPlay) {
  std::ofstream(cache_ / "words.txt") << "this is not a sound at all, only some words\n";
  // This is a playable WAV just beside the cache folder, so its failure comes from its place and
  // not from its content.
  writeToneWav(cache_.parent_path() / ("mv-outside-" + std::to_string(::getpid()) + ".wav"), 0.2,
               440);
  const std::string outside =
      (cache_.parent_path() / ("mv-outside-" + std::to_string(::getpid()) + ".wav")).string();
  const std::string locations[] = {
      (cache_ / "missing.wav").string(),
      (cache_ / "words.txt").string(),
      outside,
      "file://" + outside,
      "fd://0",
  };
  for (const auto& location : locations) {
    SCOPED_TRACE(location);
    events_.clear();
    GstAudioPlayer& player = makePlayer();
    player.load(location, 1.0f, 0);
    // The handler must not be called from within load(). Even a refusal that could be known at
    // once has to arrive through the loop.
    EXPECT_TRUE(events_.empty()) << "reported inside load: " << trace();
    player.play();
    ASSERT_TRUE(pumpUntil([&] { return ended(); })) << trace();
    // Whatever else the engine says later, a second failure never comes.
    player.play();
    while (g_main_context_iteration(context_, FALSE)) {
    }
    EXPECT_EQ(count<PlaybackFailed>(), 1) << trace();
    EXPECT_EQ(count<PlaybackEnded>(), 0) << trace();
  }
  fs::remove(outside);
}

TEST_F(GstAudioPlayerTest, PositionIsTheNewestSeekTargetUntilThatSeekLands) {
  writeToneWav(cache_ / "tone.wav", 2.0, 440);
  GstAudioPlayer& player = makePlayer();
  EXPECT_EQ(player.position(), 0);
  player.load((cache_ / "tone.wav").string(), 1.0f, 0);
  ASSERT_TRUE(pumpUntil([&] { return count<LengthKnown>() > 0; })) << trace();

  // The loop doesn't run between the two seeks, so the second is asked for before any completion
  // of the first can be handled.
  player.seek(0.5);
  player.seek(1.25);
  EXPECT_EQ(player.position(), 1.25);
  std::vector<double> seen;
  // Positions are sampled inside the handler as well as between iterations, so a brief jump back
  // is caught in either place.
  onEvent_ = [&](const AudioEvent&) { seen.push_back(player.position()); };
  player.play();
  ASSERT_TRUE(pumpUntil([&] {
    seen.push_back(player.position());
    return ended();
  })) << trace();
  EXPECT_EQ(count<PlaybackFailed>(), 0) << trace();
  for (double position : seen) {
    // The older seek's completion never shows its target, nor the start.
    ASSERT_GE(position, 1.25 - 0.03);
  }
  // Once landed, the position is the engine's own again and moves on.
  EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 1.6);
}

TEST_F(GstAudioPlayerTest, AStartPositionAndAFasterRateKeepTheirPlace) {
  writeToneWav(cache_ / "long.wav", 3.0, 440);
  GstAudioPlayer& player = makePlayer();
  player.load((cache_ / "long.wav").string(), 1.0f, 1.0);
  // Nothing has been dispatched yet, so this is the requested start and not a position reached by
  // playing.
  EXPECT_EQ(player.position(), 1.0);
  ASSERT_TRUE(pumpUntil([&] { return count<LengthKnown>() > 0; })) << trace();
  // Once the length is known the place must still be about 1.0, which shows that loading didn't
  // fall back to the beginning.
  ASSERT_TRUE(pumpUntil([&] { return std::abs(player.position() - 1.0) < 0.05; }));

  player.setRate(1.5f);  // kept while paused
  player.play();
  ASSERT_TRUE(pumpUntil([&] { return player.position() > 1.3; })) << trace();
  player.pause();
  // The pause is confirmed by an event, so the loop has to run before the held position is read.
  // Reading back() needs a non-empty list, which the earlier wait for the length ensures.
  ASSERT_TRUE(
      pumpUntil([&] { return events_.back() == AudioEvent(ControlChanged{TimeControl::paused}); }));
  const double held = player.position();
  EXPECT_GT(held, 1.3);
  EXPECT_LT(held, 3.0);
  player.play();
  ASSERT_TRUE(pumpUntil([&] { return ended(); })) << trace();
  EXPECT_EQ(count<PlaybackEnded>(), 1) << trace();
}

TEST_F(GstAudioPlayerTest, OneAndAHalfTimesEndsAThreeSecondSoundInAboutTwo) {
  writeToneWav(cache_ / "long.wav", 3.0, 440);
  GstAudioPlayer& player = makePlayer();
  Clock::time_point started;
  onEvent_ = [&](const AudioEvent& event) {
    // Timing starts at the playing event and not at play(), so the time spent opening the file
    // isn't counted. If the state is reported again, the latest report is the one used.
    if (event == AudioEvent(ControlChanged{TimeControl::playing})) {
      started = Clock::now();
    }
  };
  player.load((cache_ / "long.wav").string(), 1.5f, 0);
  player.play();
  ASSERT_TRUE(pumpUntil([&] { return ended(); })) << trace();
  ASSERT_EQ(count<PlaybackEnded>(), 1) << trace();
  const double took = std::chrono::duration<double>(Clock::now() - started).count();
  // The sink keeps the clock, so it is never quicker than 2 s; at the normal rate it would be 3.
  EXPECT_GT(took, 1.7);
  // The expected time is 3.0 / 1.5 = 2.0 seconds. The upper bound stays under 3.0, so a rate that
  // was ignored would fail here.
  EXPECT_LT(took, 2.8);
}

TEST_F(GstAudioPlayerTest, AReleasedPlayerReportsNothingMore) {
  writeToneWav(cache_ / "tone.wav", 2.0, 440);
  GstAudioPlayer& player = makePlayer();
  player.load((cache_ / "tone.wav").string(), 1.0f, 0);
  player.play();
  // At least one event must arrive first, otherwise the silence after release would prove nothing.
  ASSERT_TRUE(pumpUntil([&] { return !events_.empty(); }));
  player.release();
  const std::size_t before = events_.size();
  player.play();
  player.seek(1.0);
  // These passes don't wait, so they give anything already queued on the context its chance to
  // reach the handler.
  for (int i = 0; i < 50; ++i) {
    g_main_context_iteration(context_, FALSE);
  }
  EXPECT_EQ(events_.size(), before) << trace();
  // The seek to 1.0 after release must not be kept as a target either, so the position reads 0.
  EXPECT_EQ(player.position(), 0);
}

}  // namespace
}  // namespace platform::audio

// GLib's quark table grows past its first block once GStreamer's plugins have registered their
// names, and GLib keeps the first block (made while the library loads) for ever, as readers may
// still hold it. GLib has no frame pointers, so the checker's short stacks end in g_malloc: the
// suppression names the library, and this program's own objects are checked by their owners.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
