#pragma once

// The one store every voice note plays through: it feeds the playback machine, carries out
// its commands on a fresh audio player per note and on the desktop's media controls, and
// keeps what the bubbles show: the speed, a resume place and a known length per note, the
// running scrub and the notes played. Views name a note by its address and read the player.
//
//   MVVoicePlayer player({.makeBackend = gstFactory, .system = mpris, .defaults = &suite});
//   player.toggle(url, 12.0);                  // loads, then plays from the note's place
//   player.look(url, 12.0);                    // what a bubble draws (voice_look.hpp)
//
// The program's entry makes one for the process and hands it to the views; tests make their
// own on the scripted player and the recording controls. Interface thread only.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/chat/internal/voice_memo.hpp"
#include "agent/screens/chat/voice_machine.hpp"
#include "agent/screens/chat/voice_values.hpp"
#include "agent/ui/state.hpp"
#include "platform/audio/audio_player.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/media_controls/media_controls.hpp"

namespace MarvaneChat {

// A scrub in progress over one note.
struct MVVoiceScrub {
  std::string url;
  double fraction = 0;
  bool wasPlaying = false;
  friend bool operator==(const MVVoiceScrub&, const MVVoiceScrub&) = default;
};

struct MVVoicePlayerParts {
  // Makes the audio of one note; called once per load or rebuild.
  platform::audio::AudioPlayerFactory makeBackend;
  // The desktop's media controls, for the player's whole life.
  platform::media_controls::MediaControls& system;
  // Where the speed and the played list are kept; null: nothing is kept.
  platform::Defaults* defaults = nullptr;
};

class MVVoicePlayer final : public ui::Observable {
 public:
  static constexpr std::string_view kSpeedKey = "community.voice.speed";
  static constexpr std::string_view kPlayedKey = "community.voice.played";
  // Places and lengths kept, the most recent (and always the loaded note's).
  static constexpr std::size_t kKeptNotes = 300;

  explicit MVVoicePlayer(MVVoicePlayerParts parts);
  ~MVVoicePlayer() override;
  MVVoicePlayer(const MVVoicePlayer&) = delete;
  MVVoicePlayer& operator=(const MVVoicePlayer&) = delete;

  // The event intake: events raised while one is handled wait their turn.
  void send(const MVVoiceEventValue& event);
  void toggle(const std::string& url, std::optional<double> known);
  // Asks for the current note; false without one.
  bool toggleCurrent();
  void stop();
  void rememberLength(const std::string& url, std::optional<double> known);
  void skip(const std::string& url, std::optional<double> known, double seconds);
  void seek(const std::string& url, std::optional<double> known, double fraction);
  void beginScrub(const std::string& url, double fraction);
  void moveScrub(double fraction);
  void cancelScrub();
  void endScrub(std::optional<double> known);
  void cycleSpeed();
  void handleRemote(const platform::media_controls::Remote& remote);
  void handleBackend(const platform::audio::AudioEvent& event);

  const MVVoiceMachine& machine() const { return machine_; }
  MVVoiceSpeed speed() const { return speed_; }
  const std::optional<MVVoiceScrub>& scrub() const { return scrub_; }
  const MVVoicePlayedList& played() const { return played_; }
  bool isFailed(const std::string& url) const { return machine_.failures.contains(url); }
  bool isRunning(const std::string& url) const;
  bool hasPlayed(const std::string& url) const { return played_.contains(playedKey(url)); }
  bool hasProgress(const std::string& url) const;
  double elapsed(const std::string& url) const;
  std::optional<double> length(const std::string& url, std::optional<double> known) const;
  std::optional<double> place(const std::string& url) const { return places_.find(url); }

  // What the played list keeps of an address: its SHA-256 in hex, since a signed media
  // address carries an access token that must not reach the disk.
  static std::string playedKey(const std::string& url);

 private:
  void perform(const std::vector<MVVoiceCommandValue>& commands);
  void perform(const MVVoiceCommandValue& command);
  void load(const std::string& url);
  void rebuild(const std::string& url);
  void pauseLoaded();
  void release();
  void unload();
  void install(const std::string& url);
  void publishNowPlaying();
  void markPlayed(const std::string& url);
  void setPlace(const std::string& url, double seconds);
  void forgetPlace(const std::string& url);
  void keepPlaceAbove(const std::string& url, double seconds);
  void setScrub(std::optional<MVVoiceScrub> scrub);
  void resume();
  bool seeksLoaded(const std::string& url, double target);
  std::optional<std::string> holding() const;

  MVVoiceMachine machine_;
  MVVoiceSpeed speed_ = MVVoiceSpeed::normal;
  internal::VoiceMemo places_{kKeptNotes};
  internal::VoiceMemo lengths_{kKeptNotes};
  std::optional<MVVoiceScrub> scrub_;
  MVVoicePlayedList played_;
  std::unique_ptr<platform::audio::AudioPlayer> backend_;
  std::optional<std::string> loaded_;
  MVVoicePlayerParts parts_;
  bool handling_ = false;
  std::vector<MVVoiceEventValue> queued_;
  // Callbacks handed out hold this weakly: a backend's or the controls' late call after the
  // player is gone finds nothing.
  std::shared_ptr<MVVoicePlayer*> self_;
};

}  // namespace MarvaneChat
