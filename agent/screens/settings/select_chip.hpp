#pragma once

// A selectable chip at least 44 points high, the title after an optional symbol.
//
//   MVSelectChip{.title = "30 min", .systemImage = std::nullopt, .selected = true,
//                .fillWidth = false, .action = [&] { set(30); }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

// A selectable chip at least 44 points high, the title after an optional symbol.
struct MVSelectChip {
  std::string title;
  std::optional<std::string> systemImage;
  bool selected = false;
  bool fillWidth = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
