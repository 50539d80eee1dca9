#pragma once

// The prompt that a new version is ready: it dims the window and raises a panel from the
// bottom edge with a heading, a line, a reassurance pill and one or two buttons, while above
// the panel's edge the mascot plays a small scene: on an optional update it floats down with
// a parcel on a parachute and the user may put the update off; on a required one it pops up
// beside a traffic cone and the card cannot be put away by the user.
//
//   MVUpdateCard{.words = words, .required = false, .chute = MVUpdateChute::standard(),
//                .onUpdate = update, .onLater = later, .onGone = gone,
//                .ember = [](int hops) { return Ember{.hops = hops}; }}
//
// The card reacts to changes of `waving` and `leaving` (not to their first value). Its clock
// is the motion clock, from the moment its rise finished; `frozenAt` makes it a still picture.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/moments/update_motion.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVUpdateWords {
  std::string title;
  std::string line;
  std::string stays;
  std::string update;
  std::optional<std::string> quiet{};
  std::string bye;
  std::string ember;  // the mascot's spoken label
};

// Where the parachute's strings end and how its canopy sits, in units of the 260 × 270
// mascot art box.
struct MVUpdateChute {
  std::vector<ui::Point> hands;  // always two: left, then right
  double tips = 205;             // the canopy's bottom centre sits at (130, 228 − tips)
  double scale = 0.94;

  // Anything but exactly two hands becomes (52, 120) and (208, 120).
  MVUpdateChute(std::vector<ui::Point> hands, double tips, double scale);
  static MVUpdateChute standard();
  // How far the canopy reaches above the mascot box, points.
  double overhang() const;
  friend bool operator==(const MVUpdateChute&, const MVUpdateChute&) = default;
};

struct MVUpdateCard {
  MVUpdateWords words;
  bool required = false;
  MVUpdateChute chute = MVUpdateChute::standard();
  bool waving = false;
  bool leaving = false;
  std::optional<double> frozenAt{};  // ms
  std::function<void()> onUpdate;
  std::function<void()> onQuiet{};
  std::function<void()> onLater{};  // never called on a required card
  std::function<void()> onGone{};
  std::function<ui::View(int)> ember;  // given the hops asked so far

  static constexpr double boxWidth = 128;
  static constexpr double boxHeight = 1728.0 / 13;
  static constexpr double artScale = 32.0 / 65;
  static constexpr double boxLift = -950.0 / 13;
  static constexpr double headroom = 64;

  // What the card may call after the user put it away: nothing on a required card.
  std::function<void()> later() const;
  // The secondary button's action: `onQuiet`, else putting the card away, else none.
  std::function<void()> secondaryAction() const;
  // The tallest the words column is shown before it scrolls, in a container that tall.
  static double columnLimit(double containerHeight);

  ui::View body(ui::Context& ctx) const;
};

// The scene's pure values, for drawing and for tests. Times are ms on the card's clock.
namespace MVUpdateScene {

struct Optional {
  double drop = 0;    // 0…1, the fall's progress
  double bounce = 0;  // points, downwards
  double widen = 1;   // squash factors about the feet
  double heighten = 1;
  double swing = 0;  // degrees about the canopy's hanging point
  double fall = 0;   // points, downwards
  double opacity = 0;
};
Optional optional(double t, const MVUpdateChute& chute, double panelTop);

struct Fold {
  double alpha = 1, dx = 0, dy = 0, rot = 0, wide = 1, tall = 1;
};
Fold fold(double t);

struct Required {
  double pop = 0.35;
  double rise = 0;
  double opacity = 0;
};
Required required(double t);
// The nod's rotation, degrees, `ms` after it started.
double nod(double ms);
// The idle bob, points (0 to −6), at a wall-clock time: in phase with the clock.
double bob(double secondsSince2001);

}  // namespace MVUpdateScene

}  // namespace MarvaneDesign
