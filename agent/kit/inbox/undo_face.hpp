#pragma once

// The inbox's undo strip: a red trash tile, the caller's sentence, an Undo button, and a line
// along the bottom that shrinks to nothing over the undo window. It only draws, counts down
// and reports taps; removing, keeping the window and hiding the strip are its owner's.
//
//   MVInboxUndoFace{.text = "Reminder deleted", .undo = "Undo", .seconds = 5,
//                   .onUndo = [&] { restore(); }}
//   MVInboxUndoFace{…, .still = 0.4}   // a still picture: no countdown, no announcement

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVInboxUndoFace {
  std::string text;    // shown and announced as given
  std::string undo;    // the button's word
  double seconds = 5;  // the window; one that is not a finite positive number empties at once
  std::function<void()> onUndo{};
  std::optional<double> still{};  // a fixed share of the line, within 0…1

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
