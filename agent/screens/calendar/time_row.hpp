#pragma once

// One numbered line of a desktop schedule: a number badge, a word and a slot for the start, a
// word and a slot for the end, an optional tag, the window's length and an optional remove
// button, on a rounded tinted panel. The slots hold the caller's views (time buttons, say);
// the row reports hover instead of reacting to it.
//
//   MVWideTimeRow{.number = 1, .fromWord = "From", .toWord = "to", .length = "9 h",
//                 .removeLabel = "Remove window 1", .onRemove = [m] { m->remove(0); },
//                 .from = ui::View(startButton), .to = ui::View(endButton)}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideTimeRow {
  int number = 1;
  std::string fromWord{};
  std::string toWord{};
  std::optional<std::string> tag{};
  std::string length{};
  bool highlighted = false;  // the border in the brand colour
  std::string removeLabel{};
  std::function<void()> onRemove{};
  std::function<void(bool)> onHover{};
  ui::View from{};
  ui::View to{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
