#pragma once

// Grids of equal columns, laid out row by row in the children's order:
//
//   ui::LayoutView(ui::EqualColumnsGrid({.columns = 3, .spacing = 8}), cells)  // three columns
//   ui::LayoutView(ui::AdaptiveGrid({.minimum = 92, .spacing = 10}), cells)    // as many as fit
//
// Every column of a grid has one width: the width offered, less the gaps, shared equally.
// Each cell is offered its column's width (and no height), and is aligned in its column and
// its row, a row being as tall as its tallest cell.

#include <cstddef>

#include "agent/ui/alignment.hpp"
#include "agent/ui/layout.hpp"

namespace ui {

struct GridColumns {
  int count = 1;
  double width = 0;
  friend bool operator==(const GridColumns&, const GridColumns&) = default;
};

// `count` columns (at least one) sharing `width` less the gaps between them.
GridColumns equalColumns(double width, int count, double spacing);
// As many columns of at least `minimum` points as fit in `width`, sharing it; at least
// one, which is as wide as `width` when even one does not fit, and `minimum` wide when no
// width is known (0, negative or not finite).
GridColumns adaptiveColumns(double width, double minimum, double spacing);

struct EqualColumnsOptions {
  int columns = 2;
  double spacing = 8;  // between columns
  double rowSpacing = 8;
  Alignment alignment = Alignment::center();  // of a cell in its column and row
};
struct EqualColumnsGrid final : Layout {
  explicit EqualColumnsGrid(EqualColumnsOptions o = {}) : options(o) {}
  EqualColumnsOptions options;

  Size sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const override;
  void placeSubviews(Rect bounds, ProposedSize p, const LayoutSubviews& subs) const override;
};

struct AdaptiveGridOptions {
  double minimum = 80;  // the least width of a column
  double spacing = 8;
  double rowSpacing = 8;
  Alignment alignment = Alignment::center();
};
struct AdaptiveGrid final : Layout {
  explicit AdaptiveGrid(AdaptiveGridOptions o = {}) : options(o) {}
  AdaptiveGridOptions options;

  Size sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const override;
  void placeSubviews(Rect bounds, ProposedSize p, const LayoutSubviews& subs) const override;
};

}  // namespace ui
