#pragma once

// A faded picture crossed out by a round badge, with a title and a line under it: what the
// desktop pages show for a thing that is off or gone.
//
//   MVWideCrossedIcon{.title = "No challenge yet", .line = line, .icon = picture}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideCrossedIcon {
  std::string title{};
  std::string line{};
  ui::View icon{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
