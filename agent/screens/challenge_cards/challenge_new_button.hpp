#pragma once

// The key that starts a new challenge: a plus and a short word on the brand's colour, raised on
// a lip.
//
//   MVChallengeNewButton{.title = "New", .label = "New challenge", .action = create}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeNewButton {
  std::string title{};
  std::string label{};  // what it is read as
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
