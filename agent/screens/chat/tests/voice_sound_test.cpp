// The voice player playing real sound: the player, the cache's https-only gate and the
// GStreamer player together, on a tone the test writes, into a sink that keeps real time.

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "agent/screens/chat/voice_cached_audio.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "platform/audio/gst_audio_player.hpp"
#include "platform/audio/tests/audio_fixtures.hpp"
#include "platform/media_controls/testing/recording_media_controls.hpp"

namespace MarvaneChat {
namespace {

namespace fs = std::filesystem;
using platform::audio::AudioEvent;
using platform::audio::AudioPlayer;

// Every wait ends after this long, whatever the engine does.
constexpr auto kVoiceSoundBound = std::chrono::seconds(20);
constexpr std::string_view kVoiceSoundHost = "https://media.example/";

// The engine's events as the player hears them, recorded on the way.
class HeardAudio final : public AudioPlayer {
 public:
  // Owns the wrapped player but only borrows the list, so the list has to outlive this object.
  HeardAudio(std::unique_ptr<AudioPlayer> inner, std::vector<std::string>& heard)
      : inner_(std::move(inner)), heard_(heard) {}
  void setOnEvent(EventHandler handler) override {
    // Records before passing on, so an event is already in the list when the player reacts to it;
    // without a handler it is still recorded.
    inner_->setOnEvent([this, handler = std::move(handler)](const AudioEvent& e) {
      heard_.push_back(describe(e));
      if (handler) handler(e);
    });
  }
  void load(const std::string& l, float r, double s) override { inner_->load(l, r, s); }
  void play() override { inner_->play(); }
  void pause() override { inner_->pause(); }
  void seek(double s) override { inner_->seek(s); }
  void setRate(float r) override { inner_->setRate(r); }
  double position() const override { return inner_->position(); }
  void release() override { inner_->release(); }

 private:
  std::unique_ptr<AudioPlayer> inner_;
  std::vector<std::string>& heard_;
};

class VoiceSoundTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

  void SetUp() override {
    context_ = g_main_context_new();
    fs::create_directories(cache());
    // The media store's part: an https address of the test's host is its file in the cache.
    const MVVoiceFetch fetch = [this](const std::string& url, auto done) {
      // Answers at once, before returning, and without looking whether the file exists: a missing
      // note gets a path too and fails later, when it is loaded. The prefix isn't checked here, as
      // the https gate comes first.
      fetched_.push_back(url);
      done(cache() / url.substr(kVoiceSoundHost.size()));
    };
    // The fakesink throws the samples away but, with sync=true, waits for the clock, so a
    // two-second tone takes about two seconds and no sound device is needed.
    const auto gst = platform::audio::gstAudioPlayerFactory(
        {.sink = "fakesink sync=true", .cacheFolder = cache(), .context = context_});
    player_ = std::make_unique<MVVoicePlayer>(
        MVVoicePlayerParts{.makeBackend =
                               [this, fetch, gst] {
                                 // The recorder sits outside the cache layer, so a note refused
                                 // there, before GStreamer is asked, is heard as well. The lambda
                                 // copies fetch and gst because they are locals of SetUp.
                                 return std::make_unique<HeardAudio>(
                                     std::make_unique<MVVoiceCachedAudio>(MVVoiceCachedAudioParts{
                                         .fetch = fetch, .makePlayer = gst}),
                                     heard_);
                               },
                           .system = controls_});
    // Notes the phase at each notification. The same phase may come twice in a row, so the tests
    // look at the first, the last and whether one occurs, not at the exact list.
    watch_ = player_->subscribe([this] { phases_.push_back(player_->machine().phase); });
  }
  void TearDown() override {
    // The order counts: the subscription ends first so that closing the player records nothing
    // more, and the player goes before heard_, which it writes to and which member destruction
    // alone would free first.
    watch_.reset();
    player_.reset();
    // Runs what is still queued on the context, without blocking, before the last reference is
    // dropped.
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_unref(context_);
  }

  fs::path cache() const { return folder_.path() / "cache"; }

  // Drives the context from the test's own thread, since no other loop runs it. The condition is
  // checked before the clock, so one that already holds returns true at once. The short sleep,
  // taken when nothing was dispatched, keeps the wait from spinning.
  bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kVoiceSoundBound;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      if (!g_main_context_iteration(context_, FALSE)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    return true;
  }
  // Also true before the first toggle, so a test toggles first and waits afterwards.
  bool idle() const { return !player_->machine().current.has_value(); }
  long heardCount(const AudioEvent& event) const {
    return std::count(heard_.begin(), heard_.end(), describe(event));
  }

  testing::ChatScratchFolder folder_;
  GMainContext* context_ = nullptr;
  platform::media_controls::testing::RecordingMediaControls controls_;
  std::unique_ptr<MVVoicePlayer> player_;
  ui::Observable::Subscription watch_;
  std::vector<std::string> fetched_;
  std::vector<std::string> heard_;
  std::vector<MVVoicePhase> phases_;
};

TEST_F(VoiceSoundTest, ATonePlaysThroughToItsEndAndStartsAgainFromTheBeginning) {
  platform::audio::testing::writeToneWav(cache() / "tone.wav", 2.0, 440);
  // 20 buffers of 4800 samples are 96000 samples, which at 48000 a second is 2.0 seconds, the same
  // length as the WAV tone; one length check then serves both.
  ASSERT_TRUE(platform::audio::testing::runToEnd(
      "audiotestsrc num-buffers=20 samplesperbuffer=4800 freq=440 ! "
      "audio/x-raw,rate=48000,channels=1 ! audioconvert ! opusenc ! oggmux ! filesink location=" +
      (cache() / "tone.ogg").string()));
  for (const char* name : {"tone.wav", "tone.ogg"}) {
    SCOPED_TRACE(name);
    heard_.clear();
    phases_.clear();
    const std::string url = std::string(kVoiceSoundHost) + name;
    // No length is given here nor to length() below, so the 2.0 seconds found afterwards were
    // learned from the playback.
    player_->toggle(url, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));

    EXPECT_FALSE(player_->isFailed(url));
    EXPECT_TRUE(player_->hasPlayed(url));
    EXPECT_EQ(player_->place(url), std::nullopt) << "an ended note starts from 0 next time";
    ASSERT_TRUE(player_->length(url, std::nullopt));
    EXPECT_NEAR(*player_->length(url, std::nullopt), 2.0, 0.05);
    ASSERT_GE(phases_.size(), 3u);
    EXPECT_EQ(phases_.front(), MVVoicePhase::loading);
    EXPECT_NE(std::find(phases_.begin(), phases_.end(), MVVoicePhase::playing), phases_.end());
    EXPECT_EQ(phases_.back(), MVVoicePhase::idle);
    EXPECT_EQ(heard_.back(), describe(platform::audio::PlaybackEnded{}));
    EXPECT_EQ(heardCount(platform::audio::PlaybackFailed{}), 0);
    EXPECT_EQ(controls_.calls.back(), "deactivate");
  }
}

TEST_F(VoiceSoundTest, AMissingANonAudioAndANonHttpsNoteEachFailOnce) {
  std::ofstream(cache() / "words.txt") << "this is not a sound at all, only some words\n";
  platform::audio::testing::writeToneWav(cache() / "near.wav", 0.5, 440);
  // The last two name a real, playable tone, so they can fail only for their address, not for
  // their content. The first two pass the gate and fail on a file that isn't there and on one that
  // holds no sound.
  const std::vector<std::string> notes = {
      std::string(kVoiceSoundHost) + "missing.wav",
      std::string(kVoiceSoundHost) + "words.txt",
      "file://" + (cache() / "near.wav").string(),
      (cache() / "near.wav").string(),
  };
  for (const auto& url : notes) {
    SCOPED_TRACE(url);
    heard_.clear();
    player_->toggle(url, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    // Whatever else the engine still says after it failed reaches no one.
    for (int i = 0; i < 50; ++i) g_main_context_iteration(context_, FALSE);
    EXPECT_TRUE(player_->isFailed(url));
    EXPECT_EQ(heardCount(platform::audio::PlaybackFailed{}), 1);
  }
  // This list is not cleared between notes, so 2 is the total over all four.
  EXPECT_EQ(fetched_.size(), 2u) << "only the https notes are fetched";
}

TEST_F(VoiceSoundTest, AFasterSpeedPlaysTheNoteToItsEnd) {
  platform::audio::testing::writeToneWav(cache() / "long.wav", 3.0, 440);
  // One step from normal is 1.5, set before anything is loaded, so it must carry over to the note
  // started next; three seconds of tone then last about two.
  player_->cycleSpeed();
  const std::string url = std::string(kVoiceSoundHost) + "long.wav";
  player_->toggle(url, std::nullopt);
  ASSERT_TRUE(pumpUntil([&] { return player_->machine().phase == MVVoicePhase::playing; }));
  ASSERT_TRUE(controls_.shown);
  EXPECT_EQ(controls_.shown->rate, 1.5);
  ASSERT_TRUE(pumpUntil([&] { return idle(); }));
  EXPECT_FALSE(player_->isFailed(url));
  EXPECT_EQ(heard_.back(), describe(platform::audio::PlaybackEnded{}));
}

}  // namespace
}  // namespace MarvaneChat

// GLib's quark table grows past its first block once GStreamer's plugins register their names,
// and GLib keeps that first block for the life of the process; its stacks end in g_malloc, so
// the suppression names the library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
