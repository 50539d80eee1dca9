#pragma once

// A voice player for the samples over an engine that stands at one place and answers as it is
// told: it plays when asked, waits for its data for ever, or fails from the start. The desktop's
// media controls are left out.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "agent/screens/chat/voice_player.hpp"

namespace MarvaneChat {

enum class StillEngine { plays, waits, fails };

// An engine that stands at one place and answers as it is told to.
class StillAudio final : public platform::audio::AudioPlayer {
 public:
  StillAudio(double at, StillEngine engine) : at_(at), engine_(engine) {}
  void setOnEvent(EventHandler handler) override { handler_ = std::move(handler); }
  void load(const std::string&, float, double) override {
    if (engine_ == StillEngine::fails) tell(platform::audio::PlaybackFailed{});
  }
  void play() override {
    if (engine_ == StillEngine::plays) {
      tell(platform::audio::ControlChanged{platform::audio::TimeControl::playing});
    }
  }
  void pause() override {
    tell(platform::audio::ControlChanged{platform::audio::TimeControl::paused});
  }
  void seek(double seconds) override { at_ = seconds; }
  void setRate(float) override {}
  double position() const override { return at_; }
  void release() override { handler_ = {}; }

 private:
  void tell(const platform::audio::AudioEvent& event) {
    if (handler_) handler_(event);
  }
  double at_;
  StillEngine engine_;
  EventHandler handler_;
};

class NoControls final : public platform::media_controls::MediaControls {
 public:
  void setOnRemote(RemoteHandler) override {}
  void activate() override {}
  void nowPlaying(const std::optional<platform::media_controls::NowPlaying>&) override {}
  void deactivate() override {}
};

struct SampleVoice {
  NoControls controls;
  std::unique_ptr<MVVoicePlayer> player;
};

// A player over the standing engine; the controls live as long as the player.
inline std::shared_ptr<MVVoicePlayer> stillPlayer(double at, StillEngine engine) {
  auto voice = std::make_shared<SampleVoice>();
  voice->player = std::make_unique<MVVoicePlayer>(MVVoicePlayerParts{
      .makeBackend = [at, engine] { return std::make_unique<StillAudio>(at, engine); },
      .system = voice->controls});
  return {voice, voice->player.get()};
}

}  // namespace MarvaneChat
