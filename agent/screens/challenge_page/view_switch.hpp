#pragma once

// The challenge page's two-way switch between the path and the month view: two symbol
// segments on a well, the chosen one raised on a small key. A tap reports the tapped choice,
// also when it is already the chosen one.
//
//   MVViewSwitch{.months = showingMonths, .pathLabel = "Path", .monthsLabel = "Months",
//                .onPick = [&](bool months) { showingMonths = months; }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVViewSwitch {
  bool months = false;  // the month view is the current one
  std::string pathLabel{};
  std::string monthsLabel{};
  std::function<void(bool)> onPick{};  // false: the path, true: the months

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
