#pragma once

// Narrated text drawn word by word: each word of a line rises into its place while it fades
// in, one after another at the line's pace, and a line that has had its time rises a little
// and fades away.
//
//   MVSaidLines{told.said, t, MVSaidText::sayFont(800, 24, ui::TextStyle::title2), MVColor::text,
//               {"the longest line, to hold the room"}}
//   MVSaidText{"Hi Sam!", font, MVColor::text, 300.0, MVSaidPace::brisk}   // its own clock
//
// The lines read for assistive technologies as their whole text at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/onboarding/said_timing.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// One line at a moment of its reveal: `local` ms since it started (absent: complete; below 0:
// not drawn), `exit` its leave from 0 (present) to 1 (gone).
struct MVSaidLine {
  std::string text;
  ui::Font font;
  ui::Color color;
  std::optional<double> local{};
  double exit = 0;
  MVSaidPace pace = MVSaidPace::brisk;

  ui::View body(ui::Context& ctx) const;
};

// How one laid-out word of a line is drawn `local` ms into the line: its opacity and how far
// below its place it still is. `piece` is the word piece it belongs to, `lineHeight` its
// line's height.
struct MVSaidWordDrawing {
  double opacity = 1;
  double drop = 0;
};
MVSaidWordDrawing saidWordDrawing(double local, MVSaidPace pace, int piece, double lineHeight);

// The narration of a scene on its caller's clock: each line comes in word by word from its
// `at` and leaves over 260 ms from its `until`. With `time` absent (or reduce motion on) only a
// final line that stays is shown, complete. `reserve` texts hold the room of the largest.
struct MVSaidLines {
  std::vector<MVSaid> said;
  std::optional<double> time{};
  ui::Font font;
  ui::Color color;
  std::vector<std::string> reserve{};

  ui::View body(ui::Context& ctx) const;
};

// One line on the view's own clock: it starts `at` ms after the view first appears and then
// settles into plain text. Absent (or not a finite number), or under reduce motion, it shows
// the line complete at once.
struct MVSaidText {
  std::string text;
  ui::Font font;
  ui::Color color;
  std::optional<double> at{};
  MVSaidPace pace = MVSaidPace::brisk;

  static std::vector<std::string_view> wordRanges(std::string_view text) {
    return saidWordPieces(text);
  }
  // The kit's narration face for a weight on the 100 … 900 scale: bold below 800, extra bold
  // at 800, black above.
  static ui::Font sayFont(int weight, double size, ui::TextStyle relativeTo);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
