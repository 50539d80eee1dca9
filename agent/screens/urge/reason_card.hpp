#pragma once

// One of the user's reasons, large, on the night card: a gold symbol on a tile and the words
// in the language's display face, as many lines as they need. Read as one element.
//
//   MVReasonCard{.systemImage = "heart.fill", .title = "For Mia"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVReasonCard {
  std::string systemImage{};
  std::string title{};  // shown as given

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
