#pragma once

// The chip that says whether the user's garden is shared (two people) or private (a padlock),
// pressed to change it. It is read as its words.
//
//   MVVisibilityChip{.text = "Shared", .shared = true, .action = [&] { toggle(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVVisibilityChip {
  std::string text;  // never wrapped or shrunk: the chip widens
  bool shared = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
