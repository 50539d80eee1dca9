#pragma once

// One person on a challenge's board: an optional rank, their face, name with the user's tag,
// a status line and their run at the end; the user's own row is washed and edged in violet.
//
//   MVBoardPersonRow{.rank = 2, .name = "Maya", .status = "Day 12", .statusTone = MVColor::text3,
//                    .run = "12", .face = avatar}

#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVBoardPersonRow {
  std::optional<int> rank{};
  std::string name{};
  std::optional<std::string> youTag{};
  std::optional<std::string> status{};
  ui::Color statusTone{};
  std::string run{};
  bool you = false;
  bool divider = false;  // a line over the row's top (never over the user's own)
  int subLines = 1;      // the status's most lines; below 1 counts as 1
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
