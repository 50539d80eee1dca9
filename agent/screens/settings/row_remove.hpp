#pragma once

// The round button that removes a row, known by the caller's label.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVRowRemove {
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
