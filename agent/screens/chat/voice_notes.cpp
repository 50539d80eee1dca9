/*
 * Wires up playback in dependency order: wording, cache, controls, then the player that uses them.
 * The fetch callback handed to the note's audio asks the store for a file, reduces the answer to a
 * path or nothing, and posts that to the interface thread. The same cache folder goes to the disk
 * cache and to the GStreamer player. Teardown runs the other way, player first.
 */
#include "agent/screens/chat/voice_notes.hpp"

#include <optional>
#include <utility>

#include "agent/media/disk_cache.hpp"
#include "agent/media/media_memory.hpp"
#include "agent/media/media_network.hpp"
#include "agent/media/media_store.hpp"
#include "agent/screens/chat/chat_words.hpp"
#include "agent/screens/chat/voice_cached_audio.hpp"
#include "agent/screens/chat/voice_note_view.hpp"
#include "platform/audio/gst_audio_player.hpp"
#include "platform/media_controls/mpris_controls.hpp"

namespace MarvaneChat {
namespace {

// Notes are files, never decoded: the memory holds no pictures of them.
constexpr std::int64_t kVoiceMemoryLimit = 1'048'576;

}  // namespace

// The members are built in the order they stand here and destroyed in reverse, so store, which is
// handed the other three, has to stay last.
struct MVVoiceNotes::Cache {
  Cache(const MVVoiceNotesParts& parts)
      : disk(parts.cacheFolder, kCacheLimit),
        store({.memory = memory,
               .disk = disk,
               .network = network,
               .http = parts.http,
               .clock = parts.clock,
               .decodeBudget = parts.decodeBudget},
              {}) {}

  MarvaneMedia::MediaMemory memory{kVoiceMemoryLimit};
  MarvaneMedia::MediaDisk disk;
  MarvaneMedia::MediaNetwork network{nullptr};
  MarvaneMedia::MediaStore store;
};

MVVoiceNotes::MVVoiceNotes(MVVoiceNotesParts parts)
    : main_(parts.main),
      wording_(std::make_shared<const MVVoiceWording>(parts.wording)),
      cache_(std::make_unique<Cache>(parts)) {
  const auto& table = wording_->table;
  controls_ = std::make_unique<platform::media_controls::MprisControls>(
      platform::media_controls::MprisOptions{.main = parts.main,
                                             .publishes = parts.publishesNowPlaying,
                                             .title = ChatWords::voiceNote(table),
                                             .artist = ChatWords::marvaneTeam(table),
                                             .album = ChatWords::communityChat(table),
                                             .artwork = parts.artwork});
  // The store answers on its own queue; the answer goes to the interface thread, where the
  // note's audio finds itself again (or nothing, once it was released).
  MarvaneMedia::MediaStore& store = cache_->store;
  // The callbacks reach the executor and the store through these references and not through parts,
  // which ends with the constructor. The store lives in cache_, so the player holding fetch must
  // go before cache_ does.
  platform::Executor& main = parts.main;
  const MVVoiceFetch fetch = [&store, &main](const std::string& url, auto done) {
    store.localFile(
        url, MarvaneMedia::MediaPriority::visible, /*transformed=*/false, {},
        [&main, done](MarvaneMedia::MediaOutcome<MarvaneMedia::MediaStore::Located> got) {
          std::optional<std::filesystem::path> file;
          // An outcome other than Located leaves file empty, and done is still called, so the
          // waiting audio hears of it.
          if (const auto* located = std::get_if<MarvaneMedia::MediaStore::Located>(&got)) {
            file = located->file;
          }
          main.post([done, file] { done(file); });
        });
  };
  player_ = std::make_shared<MVVoicePlayer>(
      MVVoicePlayerParts{.makeBackend = MVVoiceCachedAudio::factory(
                             {.fetch = fetch,
                              .makePlayer = platform::audio::gstAudioPlayerFactory(
                                  {.sink = parts.audioSink, .cacheFolder = parts.cacheFolder})}),
                         .system = *controls_,
                         .defaults = parts.defaults});
}

MVVoiceNotes::~MVVoiceNotes() {
  // The player releases what it holds before the controls and the cache it uses go.
  player_->stop();
  // This drops one share; functions made by view() hold others, and the player's destructor calls
  // the controls, so those must be gone by now.
  player_.reset();
}

MarvaneDesign::mvVoiceNotePlayer::Value MVVoiceNotes::view() const {
  return voiceNoteView(player_, wording_);
}

}  // namespace MarvaneChat
