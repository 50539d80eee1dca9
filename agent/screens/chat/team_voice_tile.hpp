#pragma once

// A voice note among the team's media, played in place: a warm square with the note's glyph
// and time, a bar that fills as it plays, and a dot until it has once been played. It holds
// nothing of its own: every press goes to the process's voice player, and what it shows is
// read from it, so two tiles of one note, or a tile and a bubble, agree.
//
//   MVTeamVoiceTile{.url = note, .length = 47.0, .side = 102, .radius = 0,
//                   .label = "Voice note, 47 seconds", .player = player, .wording = wording}
//
// The team's media tile makes one for a voice note; it redraws every frame only while its
// note plays.

#include <memory>
#include <optional>
#include <string>

#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

// What the tile shows of its note at one moment.
struct MVTeamVoiceFace {
  enum class Foot { none, bar, dot };
  std::string glyph = "waveform";
  std::optional<double> time{};  // the seconds written under the glyph
  Foot foot = Foot::none;
  double progress = 0;  // 0...1, the bar's filled part
  friend bool operator==(const MVTeamVoiceFace&, const MVTeamVoiceFace&) = default;
};

struct MVTeamVoiceTile {
  std::string url;
  std::optional<double> length{};  // the caller's; 0, negative or not finite: the player's
  double side = 76;
  double radius = 12;
  std::string label{};  // read out unless the note failed
  std::shared_ptr<MVVoicePlayer> player{};
  std::shared_ptr<const MVVoiceWording> wording{};

  ui::View body(ui::Context& ctx) const;

  // Failed: retry, no time unless a length is known, no foot. Started (current, or a place
  // kept): its place over the bar. Otherwise the known length, with the dot until played.
  static MVTeamVoiceFace face(const MVVoicePlayer& player, const std::string& url,
                              std::optional<double> length);
};

}  // namespace MarvaneChat
