#pragma once

// Several months side by side as small calendar tiles: each with its title, a short word on
// the current tile, day cells seven to a row coloured by their marks, and a line of small
// words underneath; the current tile is outlined. Read-only: no gestures, no state.
//
//   MVWideMonthTiles{.tiles = {{.id = 11, .name = "November", .days = cells, .line = "21 kept"},
//                              {.id = 12, .name = "December", .days = more, .now = true,
//                               .nowWord = "Now"}},
//                    .columns = 3, .summary = "Last three months"}
//
// Tiles stand in list order and are told apart by their position, so two tiles given the same
// id by mistake keep their own looks.

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/calendar/ribbon_geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideMonthTile {
  int id = 0;
  std::string name{};
  std::vector<std::optional<MVRibbonMark>>
      days{};  // reading order, seven to a row; none is an empty cell
  std::optional<std::string> line{};
  bool now = false;  // the current tile: outlined, may show `nowWord`
  std::optional<std::string> nowWord{};
  friend bool operator==(const MVWideMonthTile&, const MVWideMonthTile&) = default;
};

struct MVWideMonthTiles {
  std::vector<MVWideMonthTile> tiles{};
  int columns = 1;  // tiles in a row; below 1 counts as 1
  std::string summary{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCalendar
