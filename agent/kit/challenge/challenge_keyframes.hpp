#pragma once

// Entrance and idle motions as data: a keyframe track of a downward move, two scales and an
// opacity along a normalised timeline, and the player that draws a view through it on the
// display's frame clock.
//
//   mascot.modifier(playKeyframes(MVKeyframes::pop(), 0, 1, ui::UnitPoint::bottom()))
//   MVKeyframes::hop().frame(2448)           // ty −30, scales 0.94 × 1.07
//   page.environment<MVChallengeFrozenKey>(230.0)   // every player inside shows 230 ms
//
// With reduce motion the player leaves its view unchanged. A finite track runs once and then
// rests on its last stop; an infinite one repeats for ever.

#include <optional>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/moments/ease.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVKeyframes {
  struct Stop {
    double at = 0;  // 0 … 1 along the track
    double ty = 0;  // downward move, in the player's units
    double sx = 1;
    double sy = 1;
    // Absent: the last opacity given at or before this stop carries on (1 when none).
    std::optional<double> opacity{};
  };
  // The state of a track at one moment; the opacity resolved and clamped to 0 … 1.
  struct Frame {
    double ty = 0;
    double sx = 1;
    double sy = 1;
    double opacity = 1;
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  double ms = 1;            // one run, in milliseconds
  MVEase ease{};            // applied within each stretch between two stops
  std::vector<Stop> stops;  // ascending `at`, at least one
  bool infinite = false;

  // The track `t` milliseconds after its time 0. An infinite track wraps (negative times
  // too); a finite one holds its first stop before 0 and its last after its end.
  Frame frame(double t) const;

  static MVKeyframes pop();
  static MVKeyframes popLarge();
  static MVKeyframes rise();
  static MVKeyframes drop();
  static MVKeyframes hop();
  static MVKeyframes hopSmall();
};

// A frozen moment comes from MVChallengeFrozenKey (environment_values.hpp), read here in
// milliseconds: every player under it shows that moment and stands still.

// Plays `frames` on the view: `delay` milliseconds after it first shows, `unit` points per
// track unit of move, scaled about `anchor`.
struct MVKeyframePlay {
  MVKeyframes frames;
  double delay = 0;
  double unit = 1;
  ui::UnitPoint anchor = ui::UnitPoint::center();

  // The local time in milliseconds of a player `elapsed` seconds after it started.
  double localTime(double elapsed, bool finished, std::optional<double> frozen) const;
  // The view drawn through one frame: scaled about the anchor, moved down by
  // ty × unit × sy, faded.
  ui::View apply(const ui::View& content, const MVKeyframes::Frame& f) const;
};

ui::ViewModifier playKeyframes(MVKeyframes frames, double delay, double unit, ui::UnitPoint anchor);

}  // namespace MarvaneDesign
