/*
 * Checks audio that fetches a file first and only then hands it to an engine. The fetch is
 * replaced by one that records the address and keeps the callback, so a test decides when, how
 * often and with what result it is answered. Engines come from a scripted factory that logs the
 * calls they receive, and the events passed outwards are kept as text. Calls made before the
 * answer have to be remembered until there is an engine to take them.
 */
#include "agent/screens/chat/voice_cached_audio.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/testing/scripted_audio_player.hpp"

namespace MarvaneChat {
namespace {

using platform::audio::AudioEvent;
using platform::audio::PlaybackFailed;
using Scripted = platform::audio::testing::ScriptedAudioPlayer;
using Done = std::function<void(std::optional<std::filesystem::path>)>;

class VoiceCachedAudioTest : public ::testing::Test {
 protected:
  // Every call builds a new object and destroys the previous one, so tests call it once per load
  // and then go on through `audio_`. The recorded addresses, callbacks and events carry over.
  MVVoiceCachedAudio& audio() {
    audio_ = std::make_unique<MVVoiceCachedAudio>(
        MVVoiceCachedAudioParts{.fetch =
                                    [this](const std::string& url, Done done) {
                                      asked_.push_back(url);
                                      answers_.push_back(std::move(done));
                                    },
                                .makePlayer = Scripted::factory(log_)});
    audio_->setOnEvent([this](const AudioEvent& e) { events_.push_back(describe(e)); });
    return *audio_;
  }

  std::shared_ptr<Scripted::Log> log_ = std::make_shared<Scripted::Log>();
  std::unique_ptr<MVVoiceCachedAudio> audio_;
  std::vector<std::string> asked_;
  std::vector<Done> answers_;
  std::vector<std::string> events_;
};

TEST_F(VoiceCachedAudioTest, OnlyHttpsAddressesAreFetchedAnythingElseFailsOnce) {
  struct Row {
    const char* address;
    bool plays;
  };
  const std::vector<Row> rows = {
      {"https://media.example/a.m4a", true},
      {"HTTPS://media.example/a.m4a?sig=1", true},
      {"http://media.example/a.m4a", false},
      {"file:///home/someone/.ssh/id_ed25519", false},
      {"fd://0", false},
      {"rtsp://camera.local/stream", false},
      {"/dev/zero", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"", false},
  };
  for (const auto& row : rows) {
    asked_.clear();
    events_.clear();
    audio().load(row.address, 1, 0);
    // Playing after a refused load must not report a second failure. For accepted addresses the
    // fetch is left unanswered, so no event is due yet.
    audio_->play();
    EXPECT_EQ(asked_.size(), row.plays ? 1u : 0u) << row.address;
    EXPECT_EQ(events_, row.plays ? std::vector<std::string>{}
                                 : std::vector<std::string>{describe(PlaybackFailed{})})
        << row.address;
  }
  EXPECT_TRUE(log_->players.empty()) << "no engine is made before a file is in the cache";
}

TEST_F(VoiceCachedAudioTest, WhatWasAskedBeforeTheFileArrivedIsCarriedOut) {
  audio().load("https://media.example/a.m4a", 1.5f, 3);
  EXPECT_EQ(audio_->position(), 3);
  audio_->seek(8);
  audio_->play();
  audio_->setRate(2);
  EXPECT_EQ(audio_->position(), 8);
  // The engine is made at this point and loaded with the latest values, rate 2 and second 8 rather
  // than 1.5 and 3, so no separate seek or rate call follows.
  answers_.at(0)(std::filesystem::path("/cache/a.m4a"));
  ASSERT_EQ(log_->players.size(), 1u);
  EXPECT_EQ(log_->players[0]->calls, (std::vector<std::string>{"load /cache/a.m4a 2 8", "play"}));

  log_->players[0]->emit(platform::audio::LengthKnown{4});
  log_->players[0]->emit(PlaybackFailed{});
  // The engine's events are passed on, but a repeated failure is reported once.
  log_->players[0]->emit(PlaybackFailed{});
  EXPECT_EQ(events_, (std::vector<std::string>{describe(platform::audio::LengthKnown{4}),
                                               describe(PlaybackFailed{})}));
}

TEST_F(VoiceCachedAudioTest, AFetchThatFailsOrAnswersAfterReleaseIsHandled) {
  audio().load("https://media.example/a.m4a", 1, 0);
  answers_.at(0)(std::nullopt);
  answers_.at(0)(std::nullopt);
  EXPECT_EQ(events_, (std::vector<std::string>{describe(PlaybackFailed{})}));

  audio().load("https://media.example/b.m4a", 1, 0);
  audio_->release();
  // Index 1 is the second load, as the callbacks of the first object are still in the list.
  // Released audio ignores the file and makes no engine.
  answers_.at(1)(std::filesystem::path("/cache/b.m4a"));
  EXPECT_TRUE(log_->players.empty());
  // The stored callback outlives the object, so calling it afterwards must not reach the destroyed
  // audio.
  audio_.reset();
  answers_.at(1)(std::filesystem::path("/cache/b.m4a"));  // the backend is gone
  EXPECT_TRUE(log_->players.empty());
}

}  // namespace
}  // namespace MarvaneChat
