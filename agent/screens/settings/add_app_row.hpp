#pragma once

// The row that adds an app; a locked one shows a lock and ignores taps.
//
//   MVAddAppRow{.title = "Add an app", .locked = false, .action = pickApp}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAddAppRow {
  std::string title;
  bool locked = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
