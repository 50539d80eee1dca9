#pragma once

// A miniature of the app's page standing for one colour-scheme choice, its name under it; the
// chosen one has a thicker ink border, an ink name and a check on its corner. The miniature is
// drawn in the appearance it is placed in.
//
//   MVSchemeSwatch{.name = "Dark", .selected = true}.environment(colorScheme = dark)

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVSchemeSwatch {
  std::string name{};
  bool selected = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
