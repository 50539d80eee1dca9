/*
 * Stands in for a sound engine by writing each call down as text and passing on only the events a
 * test emits. A player made with a log adds itself there, so a test can reach players that other
 * code made through the factory.
 */
#include "platform/audio/testing/scripted_audio_player.hpp"

#include <algorithm>
#include <sstream>

namespace platform::audio::testing {

namespace {

// Default stream formatting drops trailing zeros, so 3.0 gives "seek 3" and 1.5f gives "rate 1.5".
std::string scriptedCall(const std::string& name, double value) {
  std::ostringstream text;
  text << name << ' ' << value;
  return text.str();
}

}  // namespace

AudioPlayerFactory ScriptedAudioPlayer::factory(std::shared_ptr<Log> log) {
  return [log]() -> std::unique_ptr<AudioPlayer> {
    return std::make_unique<ScriptedAudioPlayer>(log);
  };
}

ScriptedAudioPlayer::ScriptedAudioPlayer(std::shared_ptr<Log> log) : log_(std::move(log)) {
  if (log_) {
    log_->players.push_back(this);
  }
}

ScriptedAudioPlayer::~ScriptedAudioPlayer() {
  if (log_) {
    // The slot becomes null instead of being erased, so the other players keep their indexes.
    std::replace(log_->players.begin(), log_->players.end(), this,
                 static_cast<ScriptedAudioPlayer*>(nullptr));
  }
}

void ScriptedAudioPlayer::load(const std::string& location, float rate, double startSeconds) {
  std::ostringstream text;
  text << "load " << location << ' ' << rate << ' ' << startSeconds;
  calls.push_back(text.str());
}

void ScriptedAudioPlayer::seek(double seconds) {
  calls.push_back(scriptedCall("seek", seconds));
  // The target shows in position() at once, as if the seek had already landed.
  nextPosition = seconds;
}

void ScriptedAudioPlayer::setRate(float rate) {
  calls.push_back(scriptedCall("rate", static_cast<double>(rate)));
}

void ScriptedAudioPlayer::release() {
  calls.push_back("release");
  alive = false;
  handler_ = nullptr;
}

void ScriptedAudioPlayer::emit(const AudioEvent& event) {
  if (alive && handler_) {
    handler_(event);
  }
}

}  // namespace platform::audio::testing
