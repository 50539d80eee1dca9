#pragma once

// The desktop forum's language chip: a globe, the language's name and a down chevron in a small
// capsule; a click runs `action` (which opens the language sheet, mvWideLanguageSheet). The
// words are shown and spoken as given.
//
//   MVWideLanguageChip{.language = "English", .spoken = "App language, English", .action = open}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideLanguageChip {
  std::string language;
  std::string spoken;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
