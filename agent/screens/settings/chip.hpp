#pragma once

// A capsule-shaped choice; what choosing it means is the screen's.
//
//   MVChip{.title = "30 min", .selected = true, .enabled = true, .fillWidth = false,
//          .action = [&] { set(30); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVChip {
  std::string title;
  bool selected = false;
  bool enabled = true;  // only the look: a chip that is neither still runs its action
  bool fillWidth = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
