#pragma once

// The meter that sums usage up: a heading, a big figure, an optional bar and line. Every
// text comes formatted from the caller.
//
//   MVUsageMeter{.overline = "Today", .value = "1 h 20 min", .line = "40 min left",
//                .fraction = 0.66}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVUsageMeter {
  std::string overline;
  std::string value;
  std::optional<std::string> line;
  std::optional<double> fraction;  // 1 or more: the allowance is spent

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
