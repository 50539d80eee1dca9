// The process's voice notes put together as the entry does: an https note fetched through
// the media cache (from a scripted server) and played for real by GStreamer; anything else
// fails without reaching the network.

#include "agent/screens/chat/voice_notes.hpp"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "agent/media/media_store.hpp"
#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "platform/audio/tests/audio_fixtures.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneChat {
namespace {

// The longest one wait may take in real time. The tone lasts a second and is played at its real
// pace, so this leaves wide room for a slow machine.
constexpr auto kVoiceNotesBound = std::chrono::seconds(20);

// notes_ is declared last and so destroyed first, ahead of the executor, client, clock and budget
// it was built with.
class VoiceNotesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

  void SetUp() override {
    const auto tone = folder_.path() / "tone.wav";
    // One second at 440 Hz, which is where the expected length of 1.0 comes from. The bytes are
    // read into wav_ before any request, because the scripted server answers with them.
    platform::audio::testing::writeToneWav(tone, 1.0, 440);
    std::ifstream in(tone, std::ios::binary);
    wav_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The sink discards the sound, so no audio device is needed, yet sync=true keeps it to the
    // clock and the end arrives after a real second. With no defaults given, the played mark has
    // to live in memory, and publishing is off so that the desktop's controls are not involved.
    notes_ = std::make_unique<MVVoiceNotes>(
        MVVoiceNotesParts{.main = main_,
                          .http = http_,
                          .clock = clock_,
                          .decodeBudget = budget_,
                          .cacheFolder = folder_.path() / "Voice",
                          .defaults = nullptr,
                          .wording = {.table = {}, .formats = {}, .locale = "en_US"},
                          .audioSink = "fakesink sync=true",
                          .publishesNowPlaying = false});
  }
  void TearDown() override {
    // The notes go first, then whatever they left waiting on the GLib context is run, and the
    // executor last, as a callback from the context may still post to it. Both are emptied while
    // the members they might use are alive.
    notes_.reset();
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    main_.runUntilIdle();
  }

  // Runs the interface thread (the posted answers and GStreamer's bus) until `done` holds.
  bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kVoiceNotesBound;
    // The condition is tested before the time, so a state that already holds returns true without
    // running anything.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Held in a variable so that the GLib context also gets its turn on each pass, even when the
      // executor had work. The thread sleeps only when neither had any.
      const bool ran = main_.runPending() > 0;
      if (!g_main_context_iteration(nullptr, FALSE) && !ran) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    return true;
  }
  // True after a normal end and after a failure alike, so the tests also ask isFailed or hasPlayed
  // to tell which it was.
  bool idle() { return !notes_->player().machine().current.has_value(); }

  testing::ChatScratchFolder folder_;
  platform::ManualClock timers_;
  platform::ManualExecutor main_{timers_};
  std::string wav_;
  // An address containing "missing" gets a 404 and any other gets the tone. wav_ is read at the
  // time of the request, so the client can be made before SetUp fills it.
  platform::http::FakeHttpClient http_{[this](const platform::http::Request& request) {
    if (request.url.find("missing") != std::string::npos) {
      return platform::http::Result(
          platform::http::Response{.status = 404, .headers = {}, .body = {}, .url = request.url});
    }
    return platform::http::Result(
        platform::http::Response{.status = 200,
                                 .headers = {{"content-type", "audio/wav"}},
                                 .body = platform::toBytes(wav_),
                                 .url = request.url});
  }};
  platform::SystemClock clock_;
  MarvaneMedia::DecodeBudget budget_{MarvaneMedia::MediaStore::kDecodeBudget};
  std::unique_ptr<MVVoiceNotes> notes_;
};

TEST_F(VoiceNotesTest, AnHttpsNoteIsFetchedOnceIntoTheCacheAndPlaysToItsEnd) {
  const std::string url = "https://media.example/voice/tone.wav?sig=abc";
  // The first round's end leaves no current note and no place, so the same toggle starts it again
  // from 0. Only the source of the bytes differs.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    notes_->player().toggle(url, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_FALSE(notes_->player().isFailed(url));
    EXPECT_TRUE(notes_->player().hasPlayed(url));
    // No length is passed in, so the value can only be the one learned while playing. The check
    // comes first because the next line dereferences it.
    ASSERT_TRUE(notes_->player().length(url, std::nullopt));
    EXPECT_NEAR(*notes_->player().length(url, std::nullopt), 1.0, 0.05);
  }
  ASSERT_EQ(http_.sent().size(), 1u) << "the second play comes from the cache";
  EXPECT_EQ(http_.sent()[0].url, url);
}

TEST_F(VoiceNotesTest, WhatTheServerRefusesAndWhatIsNotHttpsFails) {
  // Only the first is turned down by the server. The scripted server would answer the http address
  // with the tone, and the file does exist, so those two fail because of their scheme.
  const std::vector<std::string> notes = {"https://media.example/voice/missing.wav",
                                          "http://media.example/voice/tone.wav",
                                          "file://" + (folder_.path() / "tone.wav").string()};
  for (const auto& url : notes) {
    SCOPED_TRACE(url);
    notes_->player().toggle(url, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_TRUE(notes_->player().isFailed(url));
  }
  // One request in all also means that the 404 was not tried again.
  ASSERT_EQ(http_.sent().size(), 1u) << "only the https note reaches the network";
}

}  // namespace
}  // namespace MarvaneChat
