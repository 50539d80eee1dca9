#pragma once

// Stacks and grids that build only the cells in sight: those within the visible part of
// the scroll views around them, plus a margin along their axis. Cells come and go as they
// scroll into and out of that range, so onAppear and onDisappear (lifecycle.hpp) run as
// they enter and leave, and state of a cell that left is forgotten.
//
//   ui::ScrollView(ui::LazyVStack({.spacing = 0, .pinnedHeaders = true}, {
//       {.cells = {.count = days.size(),
//                  .cell = [&](std::size_t i) { return DayRow{days[i]}; },
//                  .id = [&](std::size_t i) { return days[i].id; }},
//        .header = ui::Text("This week")},
//   }))
//
// A cell's identity is its section and its id (its index unless `id` is given), so state
// follows an item that moves. Lines not yet built count with the mean length of those
// measured so far (`estimatedLength` before any), so the content length is an estimate
// that grows exact as cells are seen; a pass that learns a new length lays out again.
// Outside any scroll view every cell is built.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "agent/ui/view.hpp"

namespace ui {

// How far beyond the visible part cells are built, along the container's axis.
inline constexpr double kLazyMargin = 120;

struct LazyCells {
  std::size_t count = 0;
  std::function<View(std::size_t)> cell;
  std::function<std::uint64_t(std::size_t)> id{};  // the index when absent
};

struct LazySection {
  LazyCells cells;
  std::optional<View> header{};
};

struct LazyStackOptions {
  // Where a cell goes across the stack (and along, within its line).
  Alignment alignment = Alignment::center();
  double spacing = 8;
  // Section headers stay at the visible start while their section is in sight.
  bool pinnedHeaders = false;
  double margin = kLazyMargin;
  double estimatedLength = 44;
};

View LazyVStack(LazyStackOptions options, std::vector<LazySection> sections);
View LazyHStack(LazyStackOptions options, std::vector<LazySection> sections);
inline View LazyVStack(LazyStackOptions options, LazyCells cells) {
  return LazyVStack(options, std::vector<LazySection>{{std::move(cells)}});
}
inline View LazyHStack(LazyStackOptions options, LazyCells cells) {
  return LazyHStack(options, std::vector<LazySection>{{std::move(cells)}});
}

// A column of a lazy grid: one of a fixed width; one flexible between a minimum and a
// maximum, sharing what the fixed ones leave; or an adaptive one, which fills its share
// with as many columns of at least `minimum` as fit (at most `maximum` each).
struct GridItem {
  enum class Kind { fixed, flexible, adaptive };
  Kind kind = Kind::flexible;
  double minimum = 10;
  double maximum = infinity;  // the width of a fixed column is its minimum
  static GridItem fixed(double width) { return {Kind::fixed, width, width}; }
  static GridItem flexible(double minimum = 10, double maximum = infinity) {
    return {Kind::flexible, minimum, maximum};
  }
  static GridItem adaptive(double minimum, double maximum = infinity) {
    return {Kind::adaptive, minimum, maximum};
  }
};

// The widths of the columns `items` make across `width`, with `spacing` between columns.
std::vector<double> gridColumnWidths(const std::vector<GridItem>& items, double width,
                                     double spacing);

struct LazyGridOptions {
  std::vector<GridItem> columns{GridItem::flexible()};
  Alignment alignment = Alignment::center();  // of a cell within its column and row
  double spacing = 8;                         // between columns
  double lineSpacing = 8;                     // between rows
  bool pinnedHeaders = false;
  double margin = kLazyMargin;
  double estimatedLength = 44;
};

// Rows of cells in the columns given; a row is as tall as its tallest cell.
View LazyVGrid(LazyGridOptions options, std::vector<LazySection> sections);
inline View LazyVGrid(LazyGridOptions options, LazyCells cells) {
  return LazyVGrid(std::move(options), std::vector<LazySection>{{std::move(cells)}});
}

}  // namespace ui
