#pragma once

// The smaller pieces of the morning screens: the round microphone key that pulses with the
// sound level, the plain field for typing a line, the green strip of a line once said, the
// thin bar that marks a window inside a range, and the warm card for morning content.
//
//   MVMicKey{.listening = on, .level = level, .label = "Listen", .action = toggle}
//   MVWindowBar{.start = 360, .end = 480, .from = 300, .to = 600}
//   MVDawnCard{.content = ui::Text("Good morning")}
//
// Listening, levels, the typed text and the bar's values are the caller's.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMicKey {
  bool listening = false;
  double level = 0;  // 0 to 1; higher counts as 1
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;

  // How much the ring behind a listening key is scaled.
  static double ringScale(double level, bool reduceMotion);
};

struct MVTypingField {
  ui::Binding<std::string> text;
  std::string placeholder;
  bool suggestions = false;

  ui::View body(ui::Context& ctx) const;
};

struct MVSaidStrip {
  std::string line;
  ui::View body(ui::Context& ctx) const;
};

// A window from `start` to `end` inside the range `from` to `to`, all in one unit. A range
// that ends before it starts draws as an empty one, the mark at the leading end.
struct MVWindowBar {
  int start = 0;
  int end = 0;
  int from = 0;
  int to = 0;

  ui::View body(ui::Context& ctx) const;

  struct Placement {
    double x = 0;
    double width = 0;
  };
  // Where the window's mark lies across a bar `width` wide: never narrower than 8 points,
  // never starting outside the bar.
  Placement place(double width) const;
};

struct MVDawnCard {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
