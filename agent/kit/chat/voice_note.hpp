#pragma once

// The voice-note player as a chat bubble shows it. The player itself (playback, its state and
// the now-playing controls) belongs to the voice notes; a bubble asks for it through the
// environment's mvVoiceNotePlayer, which the voice notes fill. Until they do, a still
// stand-in shows the note: a play disc, its level bars and its length.
//
//   ui::View(MVVoiceNote{.url = media.url, .duration = media.duration, .waveform = media.waveform})

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVVoiceNote {
  std::string url;
  std::optional<double> duration{};
  std::vector<std::int64_t> waveform{};
  ui::View body(ui::Context& ctx) const;
};

// Makes the player view for a note; empty: the stand-in.
struct mvVoiceNotePlayer {
  using Value = std::function<ui::View(const MVVoiceNote&)>;
  static Value defaultValue() { return {}; }
};

// The stand-in the bubble shows while no player is installed.
ui::View mvVoiceNoteStandIn(const MVVoiceNote& note, const mvWords::Value& words);

}  // namespace MarvaneDesign
