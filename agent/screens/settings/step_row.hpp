#pragma once

// A numbered step with its action view; a done step shows a check in place of its number.
//
//   MVStepRow{.number = 1, .title = "Open settings", .line = std::nullopt, .done = false,
//             .action = ui::Button("Open", open)}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVStepRow {
  int number = 0;
  std::string title;
  std::optional<std::string> line;
  bool done = false;
  ui::View action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
