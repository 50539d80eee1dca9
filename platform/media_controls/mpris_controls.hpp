#pragma once

// The media controls over MPRIS on the session bus: while active, the agent owns
// "org.mpris.MediaPlayer2.marvane.instance<pid>" and serves /org/mpris/MediaPlayer2 there;
// shells, media keys and playerctl find it by that name. Play, Pause and PlayPause become
// remote commands, SetPosition a seek when its track is the one playing (a stale track id is
// ignored); Seek, Next and Previous do nothing. Shells read what plays (also on the lock
// screen, and any process of the session may), so the caller can turn publishing off.
//
//   MprisControls controls({.main = loop, .bus = {.bus = dbus::Bus::session},
//                           .title = words.voiceNote, .artwork = renderMarkOnce});

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dbus/bus_connection.hpp"
#include "platform/media_controls/media_controls.hpp"
#include "platform/queue/executor.hpp"

namespace platform::media_controls {

struct MprisOptions {
  // The interface thread: remote commands are posted there.
  Executor& main;
  dbus::Endpoint bus = {.bus = dbus::Bus::session, .address = {}};
  // False: activate claims nothing and nothing is ever published.
  bool publishes = true;
  // The name's last part is this plus the process id ("marvane.instance4242").
  std::string playerName = "marvane";
  std::string identity = "Marvane";
  // What the shell shows of the note: the words are the caller's.
  std::string title;
  std::string artist;
  std::string album;
  // The path of the artwork's PNG, made on first use and kept (also when it gave nothing).
  std::function<std::optional<std::string>()> artwork;
};

class MprisControls final : public MediaControls {
 public:
  explicit MprisControls(MprisOptions options);
  ~MprisControls() override;
  MprisControls(const MprisControls&) = delete;
  MprisControls& operator=(const MprisControls&) = delete;

  void setOnRemote(RemoteHandler handler) override;
  void activate() override;
  void nowPlaying(const std::optional<NowPlaying>& playing) override;
  void deactivate() override;

  // The bus name owned while active.
  std::string busName() const;

  struct Served;

 private:
  MprisOptions options_;
  RemoteHandler onRemote_;
  std::optional<std::optional<std::string>> artwork_;
  std::unique_ptr<dbus::BusConnection> connection_;
  std::shared_ptr<Served> served_;
};

}  // namespace platform::media_controls
