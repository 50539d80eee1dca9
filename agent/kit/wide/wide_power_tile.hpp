#pragma once

// Feature tiles for wide pages and the grid that lays them out. A tile: a glyph in a small
// rounded box, an optional status mark at the top right, a one-line title and a two-line
// description; with an action it is a button that takes the wash under the pointer. The
// grid picks two, three or four equal columns from its own measured width and the number of
// tiles (three only for a count that divides by three and not by four).
//
//   ui::View(MVWidePowerGrid{.content = {
//       ui::View(MVWidePowerTile{.title = "Focus", .line = "Quiet the feeds.",
//                                .glyph = "moon.fill", .mark = MVWideMark::on("On"),
//                                .action = openFocus}),
//       ...}})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/wide/wide_mark.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWidePowerTileMetrics {
inline constexpr double minHeight = 146;
inline constexpr double radius = 18;
inline constexpr double glyph = 36;
inline constexpr double gap = 14;
inline constexpr double minTileWidth = 180;
}  // namespace MVWidePowerTileMetrics

struct MVWidePowerTile {
  std::string title;
  std::string line;
  std::string glyph;
  std::optional<MVWideMark> mark{};
  std::optional<ui::Color> lineInk{};
  std::function<void()> action{};  // absent: the tile is inert

  ui::View body(ui::Context& ctx) const;
};

struct MVWidePowerGrid {
  std::vector<ui::View> content{};

  // Columns for `count` tiles in a grid `width` points wide: 3 from 568 points for a count
  // that divides by 3 and not by 4, else 4 from 762 points; 2 otherwise (and for a width
  // that is not a number).
  static int columnCount(std::size_t count, double width);
  // Whether a measured width differs enough from the kept one to be written (half a point).
  static bool widthChanged(double kept, double measured);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
