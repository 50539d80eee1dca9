#include "platform/audio/audio_player.hpp"

#include <sstream>

namespace platform::audio {

namespace {

struct AudioEventDescriber {
  std::string operator()(const ControlChanged& e) const {
    switch (e.control) {
      case TimeControl::paused:
        return "paused";
      case TimeControl::waiting:
        return "waiting";
      case TimeControl::playing:
        return "playing";
    }
    return "control?";
  }
  std::string operator()(const LengthKnown& e) const {
    std::ostringstream text;
    text << "length " << e.seconds;
    return text.str();
  }
  std::string operator()(const PlaybackFailed&) const { return "failed"; }
  std::string operator()(const PlaybackEnded&) const { return "ended"; }
};

}  // namespace

std::string describe(const AudioEvent& event) { return std::visit(AudioEventDescriber{}, event); }

}  // namespace platform::audio
