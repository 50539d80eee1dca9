#pragma once

// A round 44-point button with a symbol, tinted by its caller, that fades its symbol and stops
// reacting when disabled (by `enabled` or by a disabled container); the tint stays.
//
//   MVTintIconButton{.systemName = "xmark", .label = closeLabel, .ink = MVColor::ink,
//                    .tint = MVColor::brandTint, .enabled = true, .action = close}

#include <functional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVTintIconButton {
  std::string systemName{};
  std::string label{};  // spoken
  ui::Color ink{};      // the symbol while enabled
  ui::Color tint{};     // the circle
  bool enabled = true;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
