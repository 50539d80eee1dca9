#pragma once

// A roster's message with its retry button.
//
//   MVRosterRetry{.text = "Couldn't load the members.", .retry = "Try again", .action = reload}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRosterRetry {
  std::string text{};
  std::string retry{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
