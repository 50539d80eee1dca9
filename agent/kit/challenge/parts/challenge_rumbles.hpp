#pragma once

// The challenge page's haptic patterns for the kit's rumble player: the fixed join pattern and
// the builders that time buzzes to marks the caller takes from its own animation (ticks while
// a figure counts, a landing, a rising ramp into a hit, trailing taps that fade). Pure
// functions of their arguments; all times are milliseconds.
//
//   player.play(MVChallengeRumble::join());
//   player.play(MVChallengeRumble::ticking({0, 120, 240}, 400));
//   player.play(MVChallengeRumble::risingTicks({.ticks = ticks, .landing = 900, .tap = 1200}));
//
// A time that is no number is dropped rather than let into a sort or a pattern: the player
// would refuse the whole rumble for it.

#include <optional>
#include <vector>

#include "agent/kit/moments/rumble.hpp"

namespace MarvaneDesign::MVChallengeRumble {

// A buzz to be: when it should start, how long it lasts and its level out of 255.
struct Note {
  double time = 0;
  double length = 0;
  double level = 0;
};

// A strong buzz and a weaker one, then three fading taps; it ends at 288 ms.
const MVRumble& join();

// A light tap per tick and a firmer landing; a candidate that starts before the previous one
// has ended (or before 0) is dropped.
MVRumble ticking(const std::vector<double>& ticks, double landing);

// The notes sorted by time (equal times keep their order) and laid end to end: a note that
// would overlap the one before waits until it ends, one before 0 starts at 0. Notes whose time
// is no number are dropped; a length that is no number or below 0 counts as 0.
MVRumble fromNotes(std::vector<Note> notes);

struct RisingMarks {
  std::vector<double> ticks{};
  double landing = 0;
  std::optional<double> thump{};
  std::optional<double> fade{};
  std::optional<double> tap{};
};
// Ticks rising 170, 185, … up to 230, a landing, and an optional thump, fade and tap.
MVRumble risingTicks(const RisingMarks& marks);

struct AccentMarks {
  std::vector<double> ticks{};
  double landing = 0;
  double thump = 0;
  double tap = 0;
};
// Ticks rising by 9 from 120 up to 220, every fourth one longer, then the landing, thump, tap.
MVRumble accentTicks(const AccentMarks& marks);

// The three builders below place their buzzes directly, each later group pushed back when the
// caller's marks lie further apart than the pattern's own spacing (never pulled earlier). A
// first mark that is no number gives no buzzes; a later one pushes nothing.
struct BuildMarks {
  double tap = 0;
  double rise = 0;
  double hit = 0;
  double after = 0;
  double last = 0;
};
MVRumble build(const BuildMarks& marks);

MVRumble doubleTap(double first, double second);

struct RampMarks {
  double start = 0;
  double length = 0;
  double hit = 0;
  double fade = 0;
  double after = 0;
  double last = 0;
};
MVRumble ramp(const RampMarks& marks);

}  // namespace MarvaneDesign::MVChallengeRumble
