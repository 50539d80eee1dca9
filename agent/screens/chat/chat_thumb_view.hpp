#pragma once

// The small square picture of a message's media where the message itself is not shown (the
// pinned bar, a pinned card, the top bar's pinned line): a photo; a video's poster under a play
// badge; an album's cover with its count in a corner; or the voice waveform on a warm tint.
// A 1-point edge runs inside the rounded corners. Hidden from assistive technologies.
//
//   MVChatThumbView{.thumb = MVChatThumb::Album{.cover = url, .count = 6}, .side = 36,
//                   .radius = 8}

#include <optional>
#include <string>
#include <variant>

#include "agent/ui/color.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

namespace MVChatThumb {
struct Photo {
  std::string url;
  friend bool operator==(const Photo&, const Photo&) = default;
};
struct Video {
  std::optional<std::string> poster{};
  friend bool operator==(const Video&, const Video&) = default;
};
struct Album {
  std::optional<std::string> cover{};
  long long count = 0;
  friend bool operator==(const Album&, const Album&) = default;
};
struct Voice {
  friend bool operator==(const Voice&, const Voice&) = default;
};
using Value = std::variant<Photo, Video, Album, Voice>;
}  // namespace MVChatThumb

struct MVChatThumbView {
  MVChatThumb::Value thumb = MVChatThumb::Voice{};
  double side = 36;
  double radius = 8;

  ui::View body(ui::Context& ctx) const;

  // The badges' backdrop: solid when the reader asks for less transparency, stronger with
  // more contrast; and the edge, stronger with more contrast.
  static const ui::Color& backdrop(const ui::EnvironmentValues& env);
  static const ui::Color& edge(const ui::EnvironmentValues& env);
  // The play symbol's size: 0.22 of the side, 8 points at least.
  static double playSize(double side);
};

}  // namespace MarvaneChat
