#pragma once

// One loaded sound and what happens to it, behind one interface: the voice player makes a
// fresh player for every note, drives it, and reads its events.
//
//   auto player = makePlayer();                       // GstAudioPlayer, ScriptedAudioPlayer
//   player->setOnEvent([&](const AudioEvent& e) { ... });   // on the interface thread
//   player->load(cacheFile, 1.5f, 0);                 // prepares; never starts by itself
//   player->play();
//   player->seek(12.0);                               // position() reads 12 until it lands
//   player->release();                                // after it: no event, no engine
//
// Every call and every event is on the interface thread (the agent's GLib loop).

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace platform::audio {

// What the engine's clock does: held, waiting for data or for the device, or running.
enum class TimeControl { paused, waiting, playing };

struct ControlChanged {
  TimeControl control = TimeControl::paused;
  friend bool operator==(const ControlChanged&, const ControlChanged&) = default;
};
// The sound's length became known or changed: finite and above zero, in seconds.
struct LengthKnown {
  double seconds = 0;
  friend bool operator==(const LengthKnown&, const LengthKnown&) = default;
};
// The sound cannot be played. A player reports it at most once.
struct PlaybackFailed {
  friend bool operator==(const PlaybackFailed&, const PlaybackFailed&) = default;
};
// Playback reached the end.
struct PlaybackEnded {
  friend bool operator==(const PlaybackEnded&, const PlaybackEnded&) = default;
};

using AudioEvent = std::variant<ControlChanged, LengthKnown, PlaybackFailed, PlaybackEnded>;

// A short name of an event, for logs and test messages.
std::string describe(const AudioEvent& event);

class AudioPlayer {
 public:
  using EventHandler = std::function<void(const AudioEvent&)>;

  virtual ~AudioPlayer() = default;

  virtual void setOnEvent(EventHandler handler) = 0;
  // Prepares the sound at `location` at `rate` (pitch kept), and seeks to `startSeconds` when
  // it is above zero. Only a file of the media cache is played; anything else is reported as
  // PlaybackFailed. Called once per player.
  virtual void load(const std::string& location, float rate, double startSeconds) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  // An exact seek; until it completes, position() reads its target (the newest one when seeks
  // overlap). Nothing before load.
  virtual void seek(double seconds) = 0;
  // The rate to play at; applied at once while playing, else kept for the next play.
  virtual void setRate(float rate) = 0;
  // Seconds; 0 without a sound or when the engine has no finite position.
  virtual double position() const = 0;
  // Stops and drops the engine and the handler. The player is never loaded again.
  virtual void release() = 0;
};

using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

}  // namespace platform::audio
