#pragma once

// A selectable chip at least 44 points high, the title after an optional symbol.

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
