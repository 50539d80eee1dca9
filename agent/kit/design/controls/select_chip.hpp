#pragma once

// Two choice controls: a chip that shows whether it is chosen, on a raised lip that ticks as a
// press begins, and a tray of equal segments with the chosen one raised. Both take the chosen
// state from their caller and only report presses.
//
//   MVSelectChip{.title = "30 min", .selected = minutes == 30, .action = [&] { set(30); }}
//   ui::LayoutView(MVFlow(8, 8), chips)
//   MVSegment{.options = {"Day", "Week", "Month"}, .selected = shown,
//             .onSelect = [&](int i) { show(i); }}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSelectChip {
  std::string title;                         // shown as given, on one line
  std::optional<std::string> systemImage{};  // a symbol before the title
  bool selected = false;
  bool fillWidth = false;  // stretch to the width offered, else hug the content
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

struct MVSegment {
  std::vector<std::string> options{};   // shown as given, left to right
  int selected = 0;                     // a position outside the options marks none
  std::function<void(int)> onSelect{};  // told the position pressed, chosen already or not

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
