#pragma once

// One row of a streak leaderboard: the rank, the caller's face, the name with an optional second
// line, and the streak. The signed-in person's row differs only by the colour of the name. The
// row reads as one element.
//
//   MVBoardRow{.rank = 4, .name = "Ana", .line = "Sleep", .days = "12 days",
//              .face = avatar("ana", 40)}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVBoardRow {
  int rank = 0;
  std::string name;
  std::optional<std::string> line{};
  std::string days;
  bool you = false;
  ui::View face{};  // the caller's, shown at its own size

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
