#pragma once

// One sentence under the ended screen's key, with a symbol before it, on a well.
//
//   MVEndedNote{.systemName = "flag", .text = "Your best run was 14 days.",
//               .iconColor = MVColor::ink}

#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedNote {
  std::string systemName{};
  std::string text{};
  ui::Color iconColor;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
