#pragma once

// The heading over a section of the me page, with an optional link at the trailing end (shown
// only when both its words and its action are given).
//
//   MVSectionHead{.title = "Kept streaks", .link = "See all", .onLink = openAll}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVSectionHead {
  std::string title{};
  std::optional<std::string> link{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
