#pragma once

// A section header with a count beside it, the count in the user's digits and grouping; read
// as one header.
//
//   MVSectionCount{.title = "Badges", .count = 12}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVSectionCount {
  std::string title{};
  long long count = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
