#pragma once

// A voice player on the scripted audio player and the recording media controls, with its
// defaults in a real suite file of a scratch folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "agent/screens/chat/voice_player.hpp"
#include "platform/audio/testing/scripted_audio_player.hpp"
#include "platform/media_controls/testing/recording_media_controls.hpp"

namespace MarvaneChat::testing {

// A folder of its own for a test, removed with it.
class ChatScratchFolder {
 public:
  ChatScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mv-chat-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ChatScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ChatScratchFolder(const ChatScratchFolder&) = delete;
  ChatScratchFolder& operator=(const ChatScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class VoicePlayerFixture : public ::testing::Test {
 protected:
  using Scripted = platform::audio::testing::ScriptedAudioPlayer;

  // The player, made on first use so a test can fill the defaults first.
  MVVoicePlayer& player() {
    if (!player_) {
      player_ = std::make_shared<MVVoicePlayer>(MVVoicePlayerParts{
          .makeBackend = Scripted::factory(log_), .system = controls_, .defaults = &defaults_});
    }
    return *player_;
  }
  std::shared_ptr<MVVoicePlayer> shared() {
    player();
    return player_;
  }
  // The newest backend made.
  Scripted& backend() { return *log_->players.back(); }
  std::size_t backends() const { return log_->players.size(); }
  // Plays the note to the engine's "playing" at a position.
  void playing(const std::string& url, double at = 0) {
    player().toggle(url, std::nullopt);
    backend().nextPosition = at;
    backend().emit(platform::audio::ControlChanged{platform::audio::TimeControl::playing});
  }

  ChatScratchFolder folder_;
  platform::Defaults defaults_{folder_.path() / "voice.json"};
  std::shared_ptr<Scripted::Log> log_ = std::make_shared<Scripted::Log>();
  platform::media_controls::testing::RecordingMediaControls controls_;
  std::shared_ptr<MVVoicePlayer> player_;
};

}  // namespace MarvaneChat::testing
