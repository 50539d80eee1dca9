#pragma once

// The title of a desktop thread sheet, wrapping as it needs, with a short tag after it whose
// middle stands level with the title's first line.
//
//   MVWideThreadSheetTitle{.title = "New thread", .tag = "Draft"}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadSheetTitle {
  std::string title;
  std::optional<std::string> tag{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
