#pragma once

// The kit's round press-and-hold control: the user confirms an act by holding it for
// `duration` seconds, with the pointer, with a key the caller watches (`keyHeld`), or at once
// through the accessibility default action. A ring fills clockwise from the top while the
// hold lasts and empties when it is let go early; a completed hold calls `onComplete` once.
// Once the caller sets `done`, the ring stays full round a green disc with a white check.
//
//   MVHoldButton(3, {.done = signed_, .enabled = ready, .accessibilityText = "Hold to sign",
//                    .onComplete = sign, .keyHeld = spaceDown}, ui::Text("Hold"))
//
// Only a key press this view saw start (a change of `keyHeld` while it is shown) holds it:
// a key already down when the view appears does nothing. Every completion, by pointer, key
// or accessibility action, goes through one path that checks `enabled` and `done` as they
// are at that moment, so a control turned off during a hold signs nothing.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVHoldOptions {
  bool done = false;
  bool enabled = true;
  std::string accessibilityText;
  std::optional<std::string> doneText{};
  std::function<void()> onComplete{};
  bool keyHeld = false;
  std::function<void(bool)> onHolding{};
};

class MVHoldButton {
 public:
  static constexpr double kLargest = 188;
  static constexpr double kMoveLimit = 94;

  // Throws std::invalid_argument for a duration that is not a positive, finite number of
  // seconds: no hold could last it, and the ring's fill would run for no time at all.
  MVHoldButton(double duration, MVHoldOptions options, ui::View label);

  double duration() const { return duration_; }
  const MVHoldOptions& options() const { return options_; }

  ui::View body(ui::Context& ctx) const;

 private:
  double duration_;
  MVHoldOptions options_;
  ui::View label_;
};

}  // namespace MarvaneDesign
