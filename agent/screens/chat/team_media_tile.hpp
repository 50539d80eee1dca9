#pragma once

// A square tile of the team's posted media: a photo, a video's poster or an album's cover,
// with a corner badge (the play glyph, a video's length, an album's count) for videos and
// albums; a press opens the media full screen through the caller. A voice note's tile plays
// in place instead (team_voice_tile.hpp).
//
//   MVTeamMediaTile{.model = {.id = "m1", .kind = MVTeamMedia::Video{.poster = url,
//                                                                     .length = 65.0}},
//                   .side = 76, .radius = 12, .onOpen = open,
//                   .player = player, .wording = wording}
//
// The caller owns the model; the player and the words are the process's, as the voice
// bubble's are.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "agent/screens/chat/voice_player.hpp"
#include "agent/screens/chat/voice_wording.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

namespace MVTeamMedia {
struct Photo {
  std::string url;
  friend bool operator==(const Photo&, const Photo&) = default;
};
struct Video {
  std::optional<std::string> poster{};
  std::optional<double> length{};  // seconds
  friend bool operator==(const Video&, const Video&) = default;
};
struct Album {
  std::optional<std::string> cover{};
  bool coverIsVideo = false;
  long long count = 0;
  friend bool operator==(const Album&, const Album&) = default;
};
struct Voice {
  std::string url;                 // the note's name at the voice player
  std::optional<double> length{};  // seconds, when the caller knows it
  friend bool operator==(const Voice&, const Voice&) = default;
};
using Kind = std::variant<Photo, Video, Album, Voice>;
}  // namespace MVTeamMedia

struct MVTeamMediaTileModel {
  std::string id;  // unique within its grid
  MVTeamMedia::Kind kind = MVTeamMedia::Photo{};
  std::string day{};  // the post's day as the caller writes it; may be empty

  // What the tile is read out as: the kind ("Photo", "Video, 1 minute, 5 seconds", "Album of
  // 6", "Voice note"), then ", " and the day when there is one.
  std::string spokenLabel(const MVVoiceWording& wording) const;

  friend bool operator==(const MVTeamMediaTileModel&, const MVTeamMediaTileModel&) = default;
};

struct MVTeamMediaTile {
  MVTeamMediaTileModel model;
  double side = 76;
  double radius = 12;  // 0: square corners and no edge
  std::function<void()> onOpen{};
  std::shared_ptr<MVVoicePlayer> player{};
  std::shared_ptr<const MVVoiceWording> wording{};

  ui::View body(ui::Context& ctx) const;

  // The badge's glass: solid with less transparency, else stronger with more contrast; and
  // the edge, stronger with more contrast.
  static const ui::Color& badgeGlass(const ui::EnvironmentValues& env);
  static const ui::Color& edge(const ui::EnvironmentValues& env);
};

}  // namespace MarvaneChat
