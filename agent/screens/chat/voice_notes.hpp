#pragma once

// The process's voice notes, put together once by the program's entry: the media cache that
// fetches a note's https address, the GStreamer player that plays the cached file, the
// desktop's media controls over MPRIS, and the one voice player over them, with the view the
// kit's media view shows for each note.
//
//   MarvaneChat::MVVoiceNotes voice({.main = loop, .http = http, .clock = clock,
//                                    .decodeBudget = budget, .cacheFolder = caches / "Voice",
//                                    .defaults = &suite, .wording = wording});
//   environment.set<MarvaneDesign::mvVoiceNotePlayer>(voice.view());
//
// Interface thread only; it outlives every window that shows its view.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/kit/chat/voice_note.hpp"
#include "agent/media/decode_budget.hpp"
#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"
#include "platform/clock/clock.hpp"
#include "platform/defaults/defaults.hpp"
#include "platform/http/http_client.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneMedia {
class MediaStore;
}

namespace platform::media_controls {
class MprisControls;
}

namespace MarvaneChat {

struct MVVoiceNotesParts {
  platform::Executor& main;  // the interface thread's loop (GLib's default context)
  platform::http::HttpClient& http;
  const platform::Clock& clock;
  MarvaneMedia::DecodeBudget& decodeBudget;
  // The notes' own cache: fetched notes are kept there, and only its files play.
  std::filesystem::path cacheFolder;
  platform::Defaults* defaults = nullptr;
  MVVoiceWording wording;
  std::string audioSink = "autoaudiosink";
  // False: the desktop's media controls are never claimed (shells may show what plays on the
  // lock screen).
  bool publishesNowPlaying = true;
  // The path of the media controls' artwork: MVMarvaneMarkTile at side 300 drawn at scale 2
  // into a PNG in the agent's cache, made by the entry (which holds the renderer) on first use;
  // none: no artwork.
  std::function<std::optional<std::string>()> artwork{};
};

class MVVoiceNotes {
 public:
  // The most the notes' cache keeps on disk.
  static constexpr std::int64_t kCacheLimit = 104'857'600;

  explicit MVVoiceNotes(MVVoiceNotesParts parts);
  ~MVVoiceNotes();
  MVVoiceNotes(const MVVoiceNotes&) = delete;
  MVVoiceNotes& operator=(const MVVoiceNotes&) = delete;

  MVVoicePlayer& player() { return *player_; }
  // What the kit's mvVoiceNotePlayer holds: the playing bubble over this player.
  MarvaneDesign::mvVoiceNotePlayer::Value view() const;

  struct Cache;

 private:
  platform::Executor& main_;
  std::shared_ptr<const MVVoiceWording> wording_;
  std::unique_ptr<Cache> cache_;
  std::unique_ptr<platform::media_controls::MprisControls> controls_;
  std::shared_ptr<MVVoicePlayer> player_;
};

}  // namespace MarvaneChat
