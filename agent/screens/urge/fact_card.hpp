#pragma once

// A read-only fact of the slip flow on a raised card: a grey symbol tile, a bold title and a
// short line, read as one element.
//
//   MVFactCard{.title = "Slips are data", .line = "Each one shows a trigger.",
//              .systemImage = "lightbulb"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVFactCard {
  std::string title{};
  std::string line{};
  std::string systemImage{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
