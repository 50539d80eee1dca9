#pragma once

// The ended screen's day stones in flight: one small stone per day of the challenge, laid out
// in a grid. Held, every stone flies in turn to the gathering point and all fade when the medal
// pops; otherwise the best run lights up gold stone by stone and then slides into the target
// while the other days fade. A pure function of its fields and `t`: the caller advances `t`
// each frame and makes the view anew.
//
//   MVFinishStones{.looks = looks, .held = true, .t = nowMs, .gather = 200, .gatherEach = 18,
//                  .gatherMs = 420, .medalPop = 1400}
//
// Every time is in milliseconds on the caller's clock.

#include <optional>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

enum class MVFinishStoneLook { clean, seed, gap };

// Stone indices from `lower` to `upper`, both included.
struct MVStoneRun {
  int lower = 0;
  int upper = 0;
};

struct MVFinishStones {
  std::vector<MVFinishStoneLook> looks = {};  // one a day, in order
  bool held = false;                          // the mode: gather and fade, or light and merge
  double t = 0;
  double gather = 0;      // held: when stone 0 starts to fly
  double gatherEach = 0;  // held: between two stones' starts
  double gatherMs = 0;    // held: one stone's flight; 0 or less lands a stone at its start
  double medalPop = 0;    // held: when every stone fades
  std::optional<MVStoneRun> best = std::nullopt;
  std::vector<double> lights = {};  // when the k-th stone of the best run lights up
  double merge = 0;                 // not held: when the best run slides and the rest fade
  std::optional<ui::Point> target = std::nullopt;  // none: the canvas's centre

  ui::View body(ui::Context& ctx) const;
};

namespace FinishStoneRules {

struct Grid {
  int columns = 7;
  int rows = 1;
  double cell = 0;   // 0 when the canvas is too small to hold a stone
  double stone = 0;  // 0.76 of a cell
  ui::Point origin;  // the grid's top-left corner, centred in the canvas
};

// One stone as drawn: its face square (the lip is the same square 2 points lower).
struct Stone {
  std::size_t index = 0;
  ui::Rect face;
  ui::Color faceColor;
  ui::Color lipColor;
  double opacity = 1;
};

Grid grid(std::size_t count, ui::Size canvas);
// The stones to draw at the fields' moment, back to front; empty once all have gone.
std::vector<Stone> frame(const MVFinishStones& stones, ui::Size canvas);

}  // namespace FinishStoneRules

}  // namespace MarvaneChallengeCards
