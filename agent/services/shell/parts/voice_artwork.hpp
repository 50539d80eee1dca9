#pragma once

// The picture the desktop's media controls show beside a playing voice note: the product's
// mark tile at side 300 drawn at scale 2 into a 600 × 600 PNG in a folder of the agent's
// cache, drawn the first time the controls ask for it.
//
//   MarvaneChat::MVVoiceNotes voice({..., .artwork = voiceArtwork({.fonts = fonts.library(),
//                                                                  .log = log, .folder = f})});
//
// The media controls keep what the first call gives, a path or none.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "agent/ui/backends/font_library.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneShell {

struct VoiceArtworkParts {
  std::function<const ui::backends::FontLibrary&()> fonts;  // asked when drawn: registered late
  platform::Logger log;
  std::filesystem::path folder;
};

// Draws the tile into `folder` / "voice-note.png"; none (logged) when it cannot be drawn or
// written.
std::function<std::optional<std::string>()> voiceArtwork(VoiceArtworkParts parts);

}  // namespace MarvaneShell
