#pragma once

// The small brand capsule after the user's own name on the board.
//
//   MVYouTag{.word = "you"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVYouTag {
  std::string word{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
