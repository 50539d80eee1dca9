#pragma once

// A link row of the urge room's side panel: a glyph, a title with an optional line that
// wraps, an optional brand pill and a chevron, warmed on hover.
//
//   MVWidePanelLink{.glyph = "book", .title = "Why urges pass", .badge = "New", .action = open}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWidePanelLink {
  std::string glyph{};
  std::string title{};
  std::optional<std::string> line{};
  std::optional<std::string> badge{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
