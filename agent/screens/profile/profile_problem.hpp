#pragma once

// The centred message a person's page shows when it cannot be loaded, with a retry button.
//
//   MVProfileProblem{.title = "Can't load this page", .line = "Check your connection.",
//                    .retry = "Try again", .onRetry = reload}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVProfileProblem {
  std::string title{};
  std::string line{};
  std::string retry{};
  std::function<void()> onRetry{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
