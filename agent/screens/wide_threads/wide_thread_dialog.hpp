#pragma once

// A small desktop thread dialog: a title, one paragraph and the buttons at the trailing end,
// shown as a fitted 420-point sheet. Read as modal.
//
//   MVWideThreadDialog{.title = "Leave this draft?", .line = "What you wrote will be lost.",
//                      .buttons = ui::HStack({.spacing = 10}, {keep, leave})}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadDialog {
  std::string title;
  std::string line;
  ui::View buttons{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
