#pragma once

// The full-screen page after the application updated: in a square scene an opened box scales
// up with light rays behind it, the mascot rises out of it and bobs while twinkles pulse; a
// heading, a line, a reassurance pill, an optional coin pill and one button follow. The scene
// is a pure function of the time since the page was made (on the motion clock), so it can be
// frozen, and it shows its end under reduce motion.
//
//   MVUpdatedMoment{.title = "All new", .line = "…", .stays = "Your limits stayed",
//                   .go = "Let's go", .emberLabel = "Ember waves", .coins = "+20 coins",
//                   .onGo = close, .ember = [] { return Ember{}; }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVUpdatedMoment {
  std::string title;
  std::string line;
  std::string stays;
  std::string go;
  std::string emberLabel;
  std::optional<std::string> coins{};
  std::optional<double> frozenAt{};  // ms
  std::function<void()> onGo;
  std::function<ui::View()> ember;

  static constexpr double stageSize = 300;
  static constexpr double boxWidth = 140;
  static constexpr double boxHeight = 350.0 / 3;
  static constexpr double emberWidth = 150;
  static constexpr double emberRest = 58;

  // The scene time, ms, given the motion clock's seconds now and at the page's start.
  double elapsed(double now, double start, bool reduceMotion) const;

  // The scene's values at a time: the box's appearance (0…1), the bob (0…1), the mascot's
  // rise (points, downwards), the box's scale.
  static double appear(double t);
  static double bob(double t);
  static double rise(double t);
  static double boxScale(double t);

  ui::View body(ui::Context& ctx) const;
};

// The coin pill: a coin and a text on a sun-tinted capsule; each time it comes on screen it
// plays the selection haptic once and is announced once.
struct MVUpdateCoins {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

// Five four-pointed twinkles in a 220 × 120 box, pulsing every 1800 ms, each 350 ms behind
// the one before; full and still without a time.
struct MVUpdateTwinkles {
  std::optional<double> t;
  static void draw(ui::GraphicsContext& context, ui::Size size, std::optional<double> t);
  ui::View body(ui::Context& ctx) const;
};

// Everything above the line 70 points over the bottom edge, and below it a 98-point slot,
// centred, that stops 7 points above the bottom: the mouth of the open box.
ui::Shape UnboxOpening();

}  // namespace MarvaneDesign
