#pragma once

// A member of a challenge's roster: a face and a name, with an optional second line that
// wraps; read as one element.
//
//   MVRosterListRow{.title = "Maya", .sub = "Joined on day 3", .divider = true, .face = avatar}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRosterListRow {
  std::string title{};
  std::optional<std::string> sub{};
  bool divider = false;  // a rule along the row's bottom
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
