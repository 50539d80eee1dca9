#pragma once

// The desktop first-time block: the caller's mascot beside a little flag on a lilac glow, a
// title, a sentence, the caller's keys and whatever the caller puts below.
//
//   MVWideFirstTime{.title = "Your first challenge", .line = line, .ember = still,
//                   .keys = startKey, .below = inviteLink}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideFirstTime {
  std::string title{};
  std::string line{};
  ui::View ember{};
  ui::View keys{};
  ui::View below{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
