#pragma once

// The full-screen cover shown at night: the caller's art, title, line and one or two
// buttons that both close it.
//
//   MVNightShield{.title = "Time to rest", .line = "Apps rest until 06:45.", .primary = "OK",
//                 .secondary = std::nullopt, .onClose = close, .art = mascot}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVNightShield {
  std::string title;
  std::string line;
  std::string primary;
  std::optional<std::string> secondary;
  std::function<void()> onClose;  // run by either button
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
