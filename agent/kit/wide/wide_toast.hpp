#pragma once

// A small floating notice: one or two lines in a brand-tinted capsule, optionally a text
// button after a thin divider. Only the view: its caller times, places and moves it, and
// hears through onHover when the pointer rests on it.
//
//   ui::View(MVWideToast{.text = "Chrome is protected now.", .action = "Undo",
//                        .onAction = undo, .onHover = [](bool over) { … }})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideToast {
  std::string text;
  std::optional<std::string> action{};
  std::function<void()> onAction{};
  std::function<void(bool)> onHover{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
