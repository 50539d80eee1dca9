/*
 * Serves two D-Bus interfaces at one object path through sd-bus and keeps what they report in a
 * Served block shared by two threads. Incoming method calls run on the bus's thread, become Remote
 * values and are posted to the interface thread, where the handler runs. In the other direction
 * nowPlaying stores the state under the lock and then signals the change, and the property getters
 * read that state under the same lock. activate opens the connection on first need, registers both
 * tables and takes the bus name; deactivate undoes the claim but keeps the connection for the next
 * one.
 */
#include "platform/media_controls/mpris_controls.hpp"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>

namespace platform::media_controls {

namespace {

constexpr const char* kMprisPath = "/org/mpris/MediaPlayer2";
constexpr const char* kMprisRoot = "org.mpris.MediaPlayer2";
constexpr const char* kMprisPlayer = "org.mpris.MediaPlayer2.Player";
constexpr const char* kMprisNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

// Microseconds as MPRIS counts them; nothing for a value that is not finite or out of range.
std::optional<std::int64_t> microsecondsOf(double seconds) {
  // The bound keeps the product inside int64: 9.0e12 seconds is 9.0e18 microseconds, just under
  // the maximum of about 9.22e18.
  if (!std::isfinite(seconds) || std::abs(seconds) > 9.0e12) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

}  // namespace

// What the bus's thread reads and the interface thread writes, under one lock.
struct MprisControls::Served {
  std::mutex mutex;
  std::optional<NowPlaying> playing;
  // When playing was stored, on the steady clock, so a change of the wall clock doesn't move the
  // position.
  std::chrono::steady_clock::time_point stamped;
  std::string trackId = kMprisNoTrack;
  std::uint64_t tracks = 0;  // claims so far: each names a new track
  std::optional<std::string> artUrl;
  std::string identity, title, artist, album;
  Executor* main = nullptr;
  MprisControls* owner = nullptr;  // read and cleared on the interface thread only
  // Non-null means the controls are claimed: activate, nowPlaying and deactivate all test this
  // slot.
  sd_bus_slot* rootSlot = nullptr;
  sd_bus_slot* playerSlot = nullptr;
  // Lets deliver, reached through a raw pointer, hand out a weak reference. A shared_ptr here
  // would keep the block alive through itself.
  std::weak_ptr<Served> self;

  // On the bus's thread: the command goes to the interface thread, to the controls if they
  // still exist.
  void deliver(const Remote& remote) {
    // The task may run after the controls are gone, so it holds a weak reference and checks owner
    // again on the interface thread.
    main->post([weak = self, remote] {
      const auto served = weak.lock();
      if (served && served->owner != nullptr && served->owner->onRemote_) {
        // The copy keeps the function alive while it runs, even if it calls setOnRemote or
        // destroys the controls.
        auto handler = served->owner->onRemote_;
        handler(remote);
      }
    });
  }

  // Carries the stored position forward to now; the caller holds the mutex. With elapsed 3, rate
  // 1.5 and 2 seconds gone it gives 6; after 10 seconds 18 is cut to a length of 12. Rate 0 leaves
  // it at elapsed.
  double positionNow() {
    if (!playing) {
      return 0;
    }
    const double since =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - stamped).count();
    double at = playing->elapsed + playing->rate * since;
    if (playing->length) {
      at = std::min(at, *playing->length);
    }
    return std::isfinite(at) ? std::max(at, 0.0) : 0;
  }
};

namespace {

using Served = MprisControls::Served;

// The data pointer is the Served given to sd_bus_add_object_vtable. The table entries use offset
// 0, so property getters receive that same pointer.
Served& servedOf(void* data) { return *static_cast<Served*>(data); }

// Answers with an empty success, so a caller of an unsupported method sees no error.
int mprisNothing(sd_bus_message* call, void*, sd_bus_error*) {
  return sd_bus_reply_method_return(call, "");
}

// The kind is a template argument because a table entry holds a plain function pointer. The reply
// goes out once the command is posted, without waiting for the handler.
template <Remote::Kind kind>
int mprisCommand(sd_bus_message* call, void* data, sd_bus_error*) {
  servedOf(data).deliver(Remote{.kind = kind});
  return sd_bus_reply_method_return(call, "");
}

// A seek to a position of the playing track; a stale track id, a negative position or one past
// the known length is ignored, as MPRIS asks.
int mprisSetPosition(sd_bus_message* call, void* data, sd_bus_error*) {
  const char* track = nullptr;
  std::int64_t microseconds = 0;
  // The track pointer refers to memory inside the message, so it is used before the call ends. A
  // negative result returned from here makes sd-bus answer with an error.
  const int read = sd_bus_message_read(call, "ox", &track, &microseconds);
  if (read < 0) {
    return read;
  }
  Served& served = servedOf(data);
  std::optional<Remote> seek;
  {
    const std::lock_guard lock(served.mutex);
    const double seconds = static_cast<double>(microseconds) / 1e6;
    // With a length of 10, 2000000 gives 2 seconds and passes, while 99000000 gives 99 and fails.
    // With no known length, any position from 0 up passes.
    const bool within = served.playing && microseconds >= 0 &&
                        (!served.playing->length || seconds <= *served.playing->length);
    if (within && served.trackId == track) {
      seek = Remote{.kind = Remote::Kind::seek, .seconds = seconds};
    }
  }
  // Posted after the lock is released, so the executor is not entered while the mutex is held.
  if (seek) {
    served.deliver(*seek);
  }
  return sd_bus_reply_method_return(call, "");
}

// A property that never changes: a flag, or a number in tenths.
template <bool value>
int mprisFlag(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
              sd_bus_error*) {
  return sd_bus_message_append(reply, "b", value ? 1 : 0);
}
template <int tenths>
int mprisFixedNumber(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                     sd_bus_error*) {
  // Tenths keep the template argument an integer: 10 is sent as 1.0 and 20 as 2.0.
  return sd_bus_message_append(reply, "d", tenths / 10.0);
}
int mprisNoStrings(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
  // For an array sd-bus takes the element count first, so 0 appends an empty list.
  return sd_bus_message_append(reply, "as", 0);
}
int mprisIdentity(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                  sd_bus_error*) {
  Served& served = servedOf(data);
  const std::lock_guard lock(served.mutex);
  return sd_bus_message_append(reply, "s", served.identity.c_str());
}
int mprisStatus(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                sd_bus_error*) {
  Served& served = servedOf(data);
  const std::lock_guard lock(served.mutex);
  // No stored state is Stopped, and a stored state with rate 0 is Paused.
  const char* status = !served.playing            ? "Stopped"
                       : served.playing->rate > 0 ? "Playing"
                                                  : "Paused";
  return sd_bus_message_append(reply, "s", status);
}

int mprisRate(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
              sd_bus_error*) {
  Served& served = servedOf(data);
  const std::lock_guard lock(served.mutex);
  // Reports the chosen speed, not the current rate, so a note paused at speed 1.5 still shows 1.5
  // although its rate is 0.
  const double rate = served.playing ? served.playing->defaultRate : 1.0;
  return sd_bus_message_append(reply, "d", std::isfinite(rate) ? rate : 1.0);
}

int mprisPosition(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                  sd_bus_error*) {
  Served& served = servedOf(data);
  const std::lock_guard lock(served.mutex);
  // Worked out afresh at each read, since playback moves it without any call to nowPlaying. A
  // value too large to convert is reported as 0.
  return sd_bus_message_append(reply, "x", microsecondsOf(served.positionNow()).value_or(0));
}

// One "{sv}" entry of the metadata.
template <class... Values>
int appendMetadataEntry(sd_bus_message* reply, const char* key, const char* type,
                        Values... values) {
  // Opens a dictionary entry, then a variant inside it, and closes them in reverse. After the
  // first failure the remaining steps are skipped and that error is returned.
  int r = sd_bus_message_open_container(reply, 'e', "sv");
  if (r >= 0) r = sd_bus_message_append(reply, "s", key);
  if (r >= 0) r = sd_bus_message_open_container(reply, 'v', type);
  if (r >= 0) r = sd_bus_message_append(reply, type, values...);
  if (r >= 0) r = sd_bus_message_close_container(reply);
  if (r >= 0) r = sd_bus_message_close_container(reply);
  return r;
}

// The track, its words and artwork, and its length only when it is known.
int mprisMetadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                  sd_bus_error*) {
  Served& served = servedOf(data);
  const std::lock_guard lock(served.mutex);
  int r = sd_bus_message_open_container(reply, 'a', "{sv}");
  if (r < 0) return r;
  if (!served.playing) {
    // With nothing playing, the track id is the sole entry, so the old title and artwork drop out.
    r = appendMetadataEntry(reply, "mpris:trackid", "o", kMprisNoTrack);
  } else {
    r = appendMetadataEntry(reply, "mpris:trackid", "o", served.trackId.c_str());
    const auto length =
        served.playing->length ? microsecondsOf(*served.playing->length) : std::nullopt;
    // A length of 12 is sent as 12000000; zero, negative and non-finite lengths are left out like
    // an unknown one.
    if (r >= 0 && length && *length > 0) {
      r = appendMetadataEntry(reply, "mpris:length", "x", *length);
    }
    if (r >= 0) r = appendMetadataEntry(reply, "xesam:title", "s", served.title.c_str());
    // The artist is a list in this metadata, so the count 1 comes before the one name.
    if (r >= 0) r = appendMetadataEntry(reply, "xesam:artist", "as", 1, served.artist.c_str());
    if (r >= 0) r = appendMetadataEntry(reply, "xesam:album", "s", served.album.c_str());
    if (r >= 0 && served.artUrl) {
      r = appendMetadataEntry(reply, "mpris:artUrl", "s", served.artUrl->c_str());
    }
  }
  if (r < 0) return r;
  return sd_bus_message_close_container(reply);
}

constexpr auto kMprisConst = SD_BUS_VTABLE_PROPERTY_CONST;
// nowPlaying signals exactly the properties with this flag; keep its list and the table in step.
constexpr auto kMprisChanges = SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE;

// sd-bus keeps using the table while it is registered, so it lives at namespace scope. Identity
// can be constant because the constructor sets it once.
const sd_bus_vtable kMprisRootTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Raise", "", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Quit", "", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("CanQuit", "b", mprisFlag<false>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanRaise", "b", mprisFlag<false>, 0, kMprisConst),
    SD_BUS_PROPERTY("HasTrackList", "b", mprisFlag<false>, 0, kMprisConst),
    SD_BUS_PROPERTY("Identity", "s", mprisIdentity, 0, kMprisConst),
    SD_BUS_PROPERTY("SupportedUriSchemes", "as", mprisNoStrings, 0, kMprisConst),
    SD_BUS_PROPERTY("SupportedMimeTypes", "as", mprisNoStrings, 0, kMprisConst),
    SD_BUS_VTABLE_END,
};

// Play, Pause, PlayPause and SetPosition lead to commands; the other methods are answered and
// ignored. Position carries no change flag, so clients have to read it when they need it.
const sd_bus_vtable kMprisPlayerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Next", "", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Previous", "", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Stop", "", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Play", "", "", mprisCommand<Remote::Kind::play>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", "", mprisCommand<Remote::Kind::pause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("PlayPause", "", "", mprisCommand<Remote::Kind::toggle>,
                  SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Seek", "x", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SetPosition", "ox", "", mprisSetPosition, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("OpenUri", "s", "", mprisNothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("PlaybackStatus", "s", mprisStatus, 0, kMprisChanges),
    SD_BUS_PROPERTY("Rate", "d", mprisRate, 0, kMprisChanges),
    SD_BUS_PROPERTY("Metadata", "a{sv}", mprisMetadata, 0, kMprisChanges),
    SD_BUS_PROPERTY("Volume", "d", mprisFixedNumber<10>, 0, kMprisConst),
    SD_BUS_PROPERTY("Position", "x", mprisPosition, 0, 0),
    SD_BUS_PROPERTY("MinimumRate", "d", mprisFixedNumber<10>, 0, kMprisConst),
    SD_BUS_PROPERTY("MaximumRate", "d", mprisFixedNumber<20>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanGoNext", "b", mprisFlag<false>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanGoPrevious", "b", mprisFlag<false>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanPlay", "b", mprisFlag<true>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanPause", "b", mprisFlag<true>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanSeek", "b", mprisFlag<true>, 0, kMprisConst),
    SD_BUS_PROPERTY("CanControl", "b", mprisFlag<true>, 0, kMprisConst),
    SD_BUS_VTABLE_END,
};

}  // namespace

// Touches no bus. The texts are copied into the shared block so that the bus's thread doesn't read
// options_; main points at the caller's executor, which must outlive the controls.
MprisControls::MprisControls(MprisOptions options)
    : options_(std::move(options)), served_(std::make_shared<Served>()) {
  served_->self = served_;
  served_->main = &options_.main;
  served_->owner = this;
  served_->identity = options_.identity;
  served_->title = options_.title;
  served_->artist = options_.artist;
  served_->album = options_.album;
}

// Runs on the interface thread. The connection is stopped explicitly because served_ is declared
// after it and so destroyed first, while bus callbacks hold a raw pointer to that block.
MprisControls::~MprisControls() {
  deactivate();
  // A command already queued finds no owner, or no block at all, and does nothing.
  served_->owner = nullptr;
  if (connection_) {
    connection_->stop();
  }
}

void MprisControls::setOnRemote(RemoteHandler handler) { onRemote_ = std::move(handler); }

std::string MprisControls::busName() const {
  return std::string(kMprisRoot) + "." + options_.playerName + ".instance" +
         std::to_string(::getpid());
}

void MprisControls::activate() {
  if (!options_.publishes || served_->rootSlot != nullptr) {
    return;
  }
  // The connection outlives a deactivate and is reused. A failed open leaves it null, so the next
  // activate tries again.
  if (!connection_) {
    auto opened = dbus::BusConnection::open(options_.bus);
    if (!opened) {
      return;  // no session bus: the note plays without the desktop's controls
    }
    connection_ = std::move(opened).value();
    connection_->start([](const std::string&) {});
  }
  {
    const std::lock_guard lock(served_->mutex);
    // The first claim gets track/1 and the next track/2, so an id that a client kept from an
    // earlier claim no longer matches in mprisSetPosition.
    served_->trackId = "/in/corvella/marvane/track/" + std::to_string(++served_->tracks);
  }
  const std::string name = busName();
  connection_->withBus([&](sd_bus* bus) {
    Served& served = *served_;
    // Both interfaces are registered before the name is requested, so whoever finds the name finds
    // the object too. On any failure both slots are dropped; unref accepts null and returns null,
    // which marks the controls as unclaimed.
    if (sd_bus_add_object_vtable(bus, &served.rootSlot, kMprisPath, kMprisRoot, kMprisRootTable,
                                 &served) < 0 ||
        sd_bus_add_object_vtable(bus, &served.playerSlot, kMprisPath, kMprisPlayer,
                                 kMprisPlayerTable, &served) < 0 ||
        sd_bus_request_name(bus, name.c_str(), 0) < 0) {
      served.rootSlot = sd_bus_slot_unref(served.rootSlot);
      served.playerSlot = sd_bus_slot_unref(served.playerSlot);
    }
  });
}

void MprisControls::nowPlaying(const std::optional<NowPlaying>& playing) {
  // The outer optional says whether the artwork was tried, the inner one whether it gave a path.
  // It is made before the lock is taken, so a slow render doesn't hold up the getters.
  if (playing && !artwork_ && options_.artwork) {
    artwork_ = options_.artwork();
  }
  {
    const std::lock_guard lock(served_->mutex);
    served_->playing = playing;
    // Stamped under the same lock as playing, so positionNow pairs elapsed with its own moment.
    served_->stamped = std::chrono::steady_clock::now();
    served_->artUrl.reset();
    if (artwork_ && *artwork_) {
      served_->artUrl = "file://" + **artwork_;
    }
  }
  // The state above is stored even while unclaimed, ready for a later claim.
  if (connection_ && served_->rootSlot != nullptr) {
    connection_->withBus([&](sd_bus* bus) {
      // sd-bus calls the getters on this thread to fill the signal, and they lock the mutex. It
      // must be free by now, or this would deadlock.
      sd_bus_emit_properties_changed(bus, kMprisPath, kMprisPlayer, "PlaybackStatus", "Rate",
                                     "Metadata", nullptr);
    });
  }
}

void MprisControls::deactivate() {
  if (!connection_ || served_->rootSlot == nullptr) {
    return;
  }
  const std::string name = busName();
  connection_->withBus([&](sd_bus* bus) {
    // The name goes first, so it isn't visible without its object. Nulling rootSlot then lets
    // activate claim again.
    sd_bus_release_name(bus, name.c_str());
    served_->rootSlot = sd_bus_slot_unref(served_->rootSlot);
    served_->playerSlot = sd_bus_slot_unref(served_->playerSlot);
  });
}

}  // namespace platform::media_controls
