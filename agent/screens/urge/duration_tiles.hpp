#pragma once

// The row of raised tiles from which the user picks how long the room's timer runs: one tile a
// duration, the chosen one violet. A press on another tile reports its value; the caller moves
// `picked`, and the newly chosen tile plays the selection feedback.
//
//   MVDurationTiles{.options = {5, 10, 15}, .picked = minutes, .unit = "min",
//                   .name = [&](int m) { return minutesLabel(m); },
//                   .onSelect = [&](int m) { minutes = m; }}
//
// Tiles are told apart by their place in the row, so a value offered twice does not make two
// tiles share one identity; only the first tile of the picked value shows as chosen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVDurationTiles {
  std::vector<int> options{};  // one tile each, in this order
  int picked = 0;
  bool onSheet = false;  // the row stands on a sheet: lighter tiles when not chosen
  std::string unit{};    // under every number
  std::function<std::string(int)> name{};  // a tile's spoken name
  std::function<void(int)> onSelect{};

  // The place of the tile shown as chosen: the first that holds `picked`.
  std::optional<std::size_t> chosenIndex() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
