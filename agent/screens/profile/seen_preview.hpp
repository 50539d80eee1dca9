#pragma once

// A compact card of a person seen: the caller's face beside their name (one line) and an
// optional line, on the page colour.
//
//   MVSeenPreview{.name = "Maya", .line = "Saw your flame today", .face = face}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVSeenPreview {
  std::string name{};
  std::optional<std::string> line{};
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
