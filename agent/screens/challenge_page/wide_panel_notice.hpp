#pragma once

// A notice line of the urge room's side panel, with a retry button when the caller gives
// both its title and its action.
//
//   MVWidePanelNotice{.line = "Couldn't load the leaders.", .retry = "Retry", .onRetry = reload}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWidePanelNotice {
  std::string line{};
  std::optional<std::string> retry{};
  std::function<void()> onRetry{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
