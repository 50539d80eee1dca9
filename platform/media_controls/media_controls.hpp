#pragma once

// The desktop's media keys and the shell's media controls, behind one seam: the voice player
// claims them while a note plays, tells them what plays, and hears their commands.
//
//   controls.setOnRemote([&](const Remote& r) { player.remote(r); });   // interface thread
//   controls.activate();                       // claims the controls
//   controls.nowPlaying(NowPlaying{.length = 12, .elapsed = 3, .rate = 1, .defaultRate = 1});
//   controls.nowPlaying(std::nullopt);         // clears what the shell shows
//   controls.deactivate();                     // gives the controls back
//
// Every call is on the interface thread, and so is every remote command.

#include <functional>
#include <optional>
#include <string>

namespace platform::media_controls {

// A command from the desktop.
struct Remote {
  enum class Kind { play, pause, toggle, seek };
  Kind kind = Kind::play;
  double seconds = 0;  // the position asked for, for seek

  friend bool operator==(const Remote&, const Remote&) = default;
};

// What plays now, as the shell shows it.
struct NowPlaying {
  std::optional<double> length;  // seconds, when known
  double elapsed = 0;            // seconds
  double rate = 0;               // 0 while not playing
  double defaultRate = 1;        // the chosen speed

  friend bool operator==(const NowPlaying&, const NowPlaying&) = default;
};

class MediaControls {
 public:
  using RemoteHandler = std::function<void(const Remote&)>;

  virtual ~MediaControls() = default;

  virtual void setOnRemote(RemoteHandler handler) = 0;
  // Claims the controls; nothing when they are claimed already.
  virtual void activate() = 0;
  // What the shell shows; nothing clears it.
  virtual void nowPlaying(const std::optional<NowPlaying>& playing) = 0;
  // Gives the controls back; nothing when they are not claimed.
  virtual void deactivate() = 0;
};

}  // namespace platform::media_controls
