#pragma once

// A small symbol beside a wrapped line: the partner card's note, usable on its own.
//
//   MVNoteLine{.glyph = "bell", .text = "Sam hears when you log a slip."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVNoteLine {
  std::string glyph{};
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
