#pragma once

// The name block under a person's stage: the name in the app language's display face, an
// optional line of how long they have been here and an optional line saying it is the user.
//
//   MVPersonName{.name = "Ada", .since = "Here since March", .you = "That's you"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPersonName {
  std::string name;
  std::optional<std::string> since{};
  std::optional<std::string> you{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
