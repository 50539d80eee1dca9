#pragma once

// A voice note's audio as the player may open it: a chat message names the address, so only
// an https address plays, and only once the media store has fetched it into the cache; the
// audio player is given that local file. Any other address (a local path, "file:", "fd:",
// "rtsp:" ...) and a fetch that fails are reported as PlaybackFailed, once.
//
//   MVVoiceCachedAudio audio({.fetch = intoCache, .makePlayer = gstFactory});
//   audio.load("https://media.example/note.m4a", 1.5f, 3);   // fetches, then loads and seeks
//   audio.play();                                             // kept until the file is there
//
// Interface thread only; `fetch` answers on it.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_player.hpp"

namespace MarvaneChat {

// Fetches an https address into the media cache and answers with the cached file, or nothing
// when it cannot; the answer comes on the interface thread, later or at once.
using MVVoiceFetch = std::function<void(
    const std::string& url, std::function<void(std::optional<std::filesystem::path>)> done)>;

struct MVVoiceCachedAudioParts {
  MVVoiceFetch fetch;
  platform::audio::AudioPlayerFactory makePlayer;
};

class MVVoiceCachedAudio final : public platform::audio::AudioPlayer {
 public:
  explicit MVVoiceCachedAudio(MVVoiceCachedAudioParts parts);
  ~MVVoiceCachedAudio() override;

  void setOnEvent(EventHandler handler) override { handler_ = std::move(handler); }
  void load(const std::string& location, float rate, double startSeconds) override;
  void play() override;
  void pause() override;
  void seek(double seconds) override;
  void setRate(float rate) override;
  double position() const override;
  void release() override;

  // Whether an address may be fetched and played: "https://" and a host.
  static bool isPlayableAddress(const std::string& url);

  // A factory of these over the same parts.
  static platform::audio::AudioPlayerFactory factory(MVVoiceCachedAudioParts parts);

 private:
  void fetched(const std::optional<std::filesystem::path>& file);
  void fail();

  MVVoiceCachedAudioParts parts_;
  EventHandler handler_;
  std::unique_ptr<platform::audio::AudioPlayer> player_;
  float rate_ = 1;
  double start_ = 0;
  std::optional<double> pendingSeek_;
  bool wantsPlay_ = false;
  bool failed_ = false;
  bool released_ = false;
  // The fetch's answer holds this weakly: an answer after release finds nothing.
  std::shared_ptr<MVVoiceCachedAudio*> self_;
};

}  // namespace MarvaneChat
