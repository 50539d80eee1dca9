#pragma once

// The head above a challenge's board: its capitalised title and, across from it, the rule
// that orders the board, wrapping to two lines at the trailing edge.
//
//   MVBoardHead{.title = "Board", .rule = "By days in a row"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVBoardHead {
  std::string title{};
  std::string rule{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
