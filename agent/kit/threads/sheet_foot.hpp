#pragma once

// The foot of the desktop thread sheets: a rule, then a keyboard hint (or any view) at the
// leading edge and the buttons at the trailing edge.
//
//   MVWideThreadSheetFoot{.leading = ui::View(MVWideThreadKeysHint{"Ctrl+Enter to post"}),
//                         .buttons = ui::HStack({.spacing = 10}, {cancel, post})}
//
// Keys are named as a Linux keyboard labels them ("Ctrl", "Enter"); the words are the
// caller's, and the kit's keycaps show those names (mvKeyName).

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// One line about the sheet's keys, cut at its end when too long; nothing without words.
struct MVWideThreadKeysHint {
  std::optional<std::string> text{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideThreadSheetFoot {
  ui::View leading{};
  ui::View buttons{};

  // The foot whose leading view is the keys hint of `hint`.
  static MVWideThreadSheetFoot withHint(std::optional<std::string> hint, ui::View buttons);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
