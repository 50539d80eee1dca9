#pragma once

// Small read-only pieces: the guard meter (five shields and a caption) and the guard arc
// (a half ring of five segments), the week strip of day bars and letters, the speech bubble
// with its tail, and a translucent glass surface for any view.
//
//   MVGuardMeter{.on = 2, .gaps = 1, .label = "2 of 5 guards on"}
//   MVGuardArc{.on = 3, .paused = false, .gaps = 0}
//   MVWeekStrip(days, std::nullopt, "4 clean days this week", formatters, "en")
//   MVBubble{"Nice streak!", MVBubble::Tail::leading}
//   mvGlass(card, ui::Capsule(), true)

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneDesign {

// The colour of guard i (0 to 4) of the meter: green while on, lilac while a gap, neutral.
ui::Color guardShieldColor(int i, int on, int gaps);
// The same for the arc, whose paused look wins over the counts.
ui::Color guardArcColor(int i, int on, int gaps, bool paused);

struct MVGuardMeter {
  int on = 0;
  int gaps = 0;
  std::string label;
  ui::View body(ui::Context& ctx) const;
};

struct MVGuardArc {
  int on = 0;
  bool paused = false;
  int gaps = 0;
  // The five segments in a canvas of `size`: centred on the middle of the bottom edge, of
  // radius min(H, W / 2) − 10. A canvas too small for a ring (no radius left) draws none.
  static std::vector<ui::Path> segments(ui::Size size);
  ui::View body(ui::Context& ctx) const;
};

struct MVWeekStrip {
  enum class Day { clean, slip, today, todayOff, future };
  std::vector<Day> days;  // only the first seven are shown
  std::vector<std::string> letters;
  std::optional<std::string> description;

  // Without letters, the locale's very short weekday names from Monday to Sunday.
  MVWeekStrip(std::vector<Day> days, std::optional<std::vector<std::string>> letters,
              std::optional<std::string> description, const platform::text::Formatters& formatters,
              std::string_view locale);
  static std::vector<std::string> defaultLetters(std::vector<std::string> sundayFirst);

  ui::View body(ui::Context& ctx) const;
};

struct MVBubble {
  enum class Tail { none, leading, bottomTrailing };
  std::string text;
  Tail tail = Tail::none;
  ui::View body(ui::Context& ctx) const;
};

// Which way the tail points (down, else left), and whether its base side is left undrawn.
struct MVBubbleTailShape {
  bool down = false;
  bool open = false;
};
// The tail's triangle in `r`.
ui::Path bubbleTailPath(const ui::Rect& r, MVBubbleTailShape shape);

// A translucent surface in `shape` behind the view: on this desktop the regular material
// (the newer systems' glass looks are not here); `interactive` asks for the interactive
// kind where it exists.
ui::View mvGlass(ui::View view, ui::Shape shape, bool interactive);

}  // namespace MarvaneDesign
