#pragma once

// A raised violet capsule with an arrow up or down: back to where the trail's caller leads.
//
//   MVTrailBackButton{.up = todayIsAbove, .label = "Back to today", .action = scrollToToday}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVTrailBackButton {
  bool up = true;     // the arrow points up, else down
  std::string label;  // spoken
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
