#pragma once

// Media controls for tests of the code that drives them: every call recorded, and commands
// from the "desktop" sent by the test.

#include <optional>
#include <string>
#include <vector>

#include "platform/media_controls/media_controls.hpp"

namespace platform::media_controls::testing {

class RecordingMediaControls final : public MediaControls {
 public:
  void setOnRemote(RemoteHandler handler) override { handler_ = std::move(handler); }
  void activate() override {
    calls.push_back("activate");
    active = true;
  }
  void nowPlaying(const std::optional<NowPlaying>& playing) override {
    calls.push_back(playing ? "nowPlaying" : "nowPlaying none");
    shown = playing;
  }
  void deactivate() override {
    calls.push_back("deactivate");
    active = false;
  }

  // A command as the desktop sends it; only while active, as a shell reaches nothing else.
  void send(const Remote& remote) {
    if (active && handler_) handler_(remote);
  }

  std::vector<std::string> calls;
  std::optional<NowPlaying> shown;
  bool active = false;

 private:
  RemoteHandler handler_;
};

}  // namespace platform::media_controls::testing
