#pragma once

// The name block under a person's stage: the name in the display face (two lines at most, a
// header), an optional "since" line and an optional line in the person ink, centred.
//
//   MVPersonName{.name = "Maya", .since = "Here since March", .you = "That's you"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVPersonName {
  std::string name{};
  std::optional<std::string> since{};
  std::optional<std::string> you{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
