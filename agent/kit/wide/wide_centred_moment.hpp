#pragma once

// The desktop composition for a single statement that fills a window: a figure (the
// stage), words under it, actions under the words, the group centred in the window's
// height a little above the middle, scrolling only when it does not fit. And the pieces
// put into it: the words block, a line, a note, a big figure, the moment button with its
// Return key, the done mark and the twinkles over a stage.
//
//   ui::View(MVWideCentredMoment{
//       .wordsGap = 16, .actionsGap = 30, .twinkles = true,
//       .stage = mascot,
//       .words = MVWideCentredWords{.title = "Rest time", .lines = {"Back at 9:00."},
//                                   .size = MVWideCentredWords::Size::regular},
//       .actions = MVWideMomentButton{.title = "Okay", .returnKey = true, .action = close}})
//
// Every word shown is the caller's.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideCentredMetrics {
inline constexpr double wordsWidth = 600;   // widest the words grow
inline constexpr double buttonWidth = 320;  // a moment button, and a cover button
inline constexpr double doneWidth = 340;    // the done mark
inline constexpr double lift = 34;          // above the centre in a tall window
inline constexpr double spacerMin = 16;     // the least room above and below the group
}  // namespace MVWideCentredMetrics

struct MVWideCentredMoment {
  double wordsGap = 0;    // between the stage and the words
  double actionsGap = 0;  // between the words and the actions
  bool twinkles = false;  // sparkles over the stage
  ui::View stage;
  ui::View words;
  ui::View actions;

  ui::View body(ui::Context& ctx) const;
};

// The vertical arrangement inside the moment for a window `room` points high: the group
// between a spacer of at least 16 points above and, below, one of at least 16 and one of
// at most 68, sharing the free height, at least `room` tall.
struct MVWideCentredLayout {
  double room = 0;
  double wordsGap = 0;
  double actionsGap = 0;
  bool twinkles = false;
  ui::View stage;
  ui::View words;
  ui::View actions;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideCentredWords {
  enum class Size { hero, regular, compact };
  // The title's and a line's points at each size.
  static double titleSize(Size size);
  static double lineSize(Size size);

  std::string title;
  std::vector<std::string> lines;     // shown when there is no name
  std::optional<std::string> name{};  // shown instead of the lines
  Size size = Size::regular;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideMomentLine {
  std::string text;
  MVWideCentredWords::Size size = MVWideCentredWords::Size::regular;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideMomentNote {
  enum class Tone { quiet, leaf };
  std::string text;
  std::optional<std::string> systemImage{};
  Tone tone = Tone::quiet;

  ui::View body(ui::Context& ctx) const;
};

// A big number or short figure in the display face.
struct MVWideMomentFigure {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

// The moment's primary button, 320 points wide. While `busy` it shows a spinner and its
// action does not run, from a click or from Return; with `returnKey` it is the window's
// default action and shows the Return key at its trailing edge.
struct MVWideMomentButton {
  std::string title;
  bool busy = false;
  bool returnKey = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

// A check and a label on a leaf-tinted plate, 340 by 48 points.
struct MVWideMomentDone {
  std::string label;

  ui::View body(ui::Context& ctx) const;
};

namespace MVWideScene {
// One sparkle over a stage: its centre as fractions of the stage's width and height, its
// size, colour and start delay (ms).
struct Twinkle {
  double x = 0, y = 0;
  double size = 0;
  ui::Color color;
  double delay = 0;
};
const std::array<Twinkle, 3>& twinkles();
}  // namespace MVWideScene

// The three sparkles of MVWideScene::twinkles over the space given; they take no clicks.
struct MVWideTwinkles {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
