#pragma once

// What a voice-note bubble draws, worked out afresh from the player for its note each time the
// bubble is built: the disc's symbol, the played part, the line under the waveform, whether
// the speed chip shows, a failure and a running scrub.
//
//   const MVVoiceLook look = voiceLook(player, url, knownLength);

#include <optional>
#include <string>
#include <variant>

#include "agent/screens/chat/voice_player.hpp"

namespace MarvaneChat {

struct MVVoiceLook {
  enum class Disc { play, pause, loading, retry };

  struct Meta {
    // The note's length when known, and the unplayed dot.
    struct Length {
      std::optional<double> seconds;
      bool dot = false;
      friend bool operator==(const Length&, const Length&) = default;
    };
    struct Elapsed {
      double seconds = 0;
      friend bool operator==(const Elapsed&, const Elapsed&) = default;
    };
    struct Scrub {
      double seconds = 0;
      friend bool operator==(const Scrub&, const Scrub&) = default;
    };
    struct Failed {
      friend bool operator==(const Failed&, const Failed&) = default;
    };
    using Value = std::variant<Length, Elapsed, Scrub, Failed>;
  };

  Disc disc = Disc::play;
  double fraction = 0;  // 0...1
  Meta::Value meta = Meta::Length{};
  bool chip = false;
  bool failed = false;
  bool scrubbing = false;

  friend bool operator==(const MVVoiceLook&, const MVVoiceLook&) = default;
};

MVVoiceLook voiceLook(const MVVoicePlayer& player, const std::string& url,
                      std::optional<double> known);

}  // namespace MarvaneChat
