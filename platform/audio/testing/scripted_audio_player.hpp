#pragma once

// An audio player for tests of the code that drives one: it records every call and reports
// the events the test gives it, as the engine would.
//
//   auto log = std::make_shared<ScriptedAudioPlayer::Log>();
//   AudioPlayerFactory make = ScriptedAudioPlayer::factory(log);
//   ...  log->players[0]->emit(LengthKnown{4});  log->players[0]->calls == {"load ...", "play"}

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_player.hpp"

namespace platform::audio::testing {

class ScriptedAudioPlayer final : public AudioPlayer {
 public:
  struct Log {
    std::vector<ScriptedAudioPlayer*> players;  // every player made, alive or not (see alive)
  };

  static AudioPlayerFactory factory(std::shared_ptr<Log> log);

  explicit ScriptedAudioPlayer(std::shared_ptr<Log> log = nullptr);
  ~ScriptedAudioPlayer() override;

  void setOnEvent(EventHandler handler) override { handler_ = std::move(handler); }
  void load(const std::string& location, float rate, double startSeconds) override;
  void play() override { calls.push_back("play"); }
  void pause() override { calls.push_back("pause"); }
  void seek(double seconds) override;
  void setRate(float rate) override;
  double position() const override { return nextPosition; }
  void release() override;

  // Reports an event as the engine would; nothing after release.
  void emit(const AudioEvent& event);

  std::vector<std::string> calls;  // "load <location> <rate> <start>", "play", "seek 3" ...
  double nextPosition = 0;
  bool alive = true;

 private:
  std::shared_ptr<Log> log_;
  EventHandler handler_;
};

}  // namespace platform::audio::testing
