#pragma once

// A leader in the urge room's side panel: a name cut to one line, a line under it and a small
// face at the trailing end.
//
//   MVWideLeaderRow{.name = "Maya", .line = "12 days", .face = avatar}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideLeaderRow {
  std::string name{};
  std::string line{};
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
