#pragma once

// The kit's short-lived "done — undo?" bar: a shield tile, the caller's message, an undo
// button and a gold line along the bottom that shrinks as the chance to undo runs out. It only
// shows and reports: its owner removes it and decides when the time is up.
//
//   MVUndoToast{.text = "Slip logged", .actionLabel = "Undo",
//               .until = now.adding(5), .total = 5, .onUndo = [&] { unlog(); }}
//   MVUndoToast::inboxLook("Reminder deleted", "Undo", 5, [&] { restore(); })
//
// The line reads the wall clock against `until` and stops redrawing once it is gone; a
// `total` that is no positive length draws no line at all. Every press of the button calls
// `onUndo`, also after `until`.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"

namespace MarvaneUrge {

struct MVUndoToast {
  std::string text{};
  std::string actionLabel{};
  platform::Date until{};
  double total = 5;  // seconds of the whole window
  std::function<void()> onUndo{};
  bool inbox = false;  // the inbox's own face, which counts `total` down by itself

  // The inbox's toast: its face counts the window down from its first showing.
  static MVUndoToast inboxLook(std::string text, std::string actionLabel, double seconds,
                               std::function<void()> onUndo);

  // The share of the line left at `now`: within 0…1, and 0 for a window of no length.
  static double fraction(platform::Date until, double total, platform::Date now);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
