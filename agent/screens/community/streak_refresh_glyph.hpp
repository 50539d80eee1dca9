#pragma once

// The refresh glyph of the streak pages: the clockwise arrow, turning while a refresh runs. It
// stands still with reduce motion and while its window is not in front, so a hidden window
// does not keep drawing. It takes its size and colour from around it and has no label (the
// button that holds it names the action).
//
//   ui::Button(ui::View(MVRefreshGlyph{.spinning = refreshing}), refresh)

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVRefreshGlyph {
  bool spinning = false;

  // Whether the arrow turns, in the window's scene phase and the reader's motion setting.
  static bool turns(bool spinning, const ui::EnvironmentValues& env);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
