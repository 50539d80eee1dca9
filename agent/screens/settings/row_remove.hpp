#pragma once

// The round button that removes a row, known by the caller's label.
//
//   MVRowRemove{.label = "Remove Messages", .action = [&] { remove(id); }}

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
