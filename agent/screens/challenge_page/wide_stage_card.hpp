#pragma once

// A rounded surface card of a fixed height for the desktop moments, with an optional small
// leaf chip in its top trailing corner; content taller than the card is cut by its corners.
//
//   MVWideStageCard{.chip = "New", .height = 238, .content = picture}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideStageCard {
  std::optional<std::string> chip{};
  double height = 238;
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
