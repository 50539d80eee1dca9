#pragma once

// The head of the urge room's side panel: a round picture, a title and an optional line, read
// as one header.
//
//   MVWidePanelHeader{.title = "Your crew", .line = "3 online", .picture = still}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWidePanelHeader {
  std::string title{};
  std::optional<std::string> line{};
  ui::View picture{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
