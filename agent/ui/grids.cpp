// Grids of equal columns: the column rules and the row-by-row placement both grids share.

#include "agent/ui/grids.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "agent/ui/internal/finite.hpp"

namespace ui {

namespace {

// More columns than any window could show: a count past it is cut, so the count always
// fits in an int.
constexpr double kGridColumnsMost = 10000;

bool knownWidth(double w) { return std::isfinite(w) && w > 0; }

// The width a grid lays its columns in: none when the proposal gives none (or an infinite
// one, which a grid cannot share out).
std::optional<double> offeredGridWidth(std::optional<double> w) {
  if (!w || !std::isfinite(*w)) return std::nullopt;
  return std::max(0.0, *w);
}

// Where a cell of an alignment lies in its column and row, as a unit point.
UnitPoint gridCellAnchor(Alignment a) {
  return {a.horizontal.id->defaultValue({1, 1}), a.vertical.id->defaultValue({1, 1})};
}

std::vector<double> gridRowHeights(GridColumns c, const LayoutSubviews& subs) {
  const auto count = static_cast<std::size_t>(c.count);
  std::vector<double> rows((subs.size() + count - 1) / count, 0.0);
  for (std::size_t i = 0; i < subs.size(); ++i)
    rows[i / count] =
        std::max(rows[i / count], subs[i].sizeThatFits({c.width, std::nullopt}).height);
  return rows;
}

// The grid's size: its columns across (or the width offered, when one is), its rows down.
Size gridFit(std::optional<double> width, GridColumns c, double spacing, double rowSpacing,
             const LayoutSubviews& subs) {
  const double gap = internal::length(spacing), rowGap = internal::length(rowSpacing);
  const auto rows = gridRowHeights(c, subs);
  double height = rows.empty() ? 0 : rowGap * static_cast<double>(rows.size() - 1);
  for (double h : rows) height += h;
  return {width ? *width : c.count * c.width + gap * (c.count - 1), height};
}

void gridPlace(GridColumns c, double spacing, double rowSpacing, Alignment alignment, Rect bounds,
               const LayoutSubviews& subs) {
  const double gap = internal::length(spacing), rowGap = internal::length(rowSpacing);
  const auto rows = gridRowHeights(c, subs);
  const auto count = static_cast<std::size_t>(c.count);
  const UnitPoint anchor = gridCellAnchor(alignment);
  double y = bounds.y;
  for (std::size_t i = 0; i < subs.size(); ++i) {
    const std::size_t row = i / count, column = i % count;
    if (column == 0 && row > 0) y += rows[row - 1] + rowGap;
    const double x = bounds.x + static_cast<double>(column) * (c.width + gap);
    subs[i].place({x + anchor.x * c.width, y + anchor.y * rows[row]}, anchor,
                  {c.width, std::nullopt});
  }
}

// Every cell in one row: the columns when no width is offered to an adaptive grid.
int gridOneRow(std::size_t cells) {
  return static_cast<int>(std::clamp(static_cast<double>(cells), 1.0, kGridColumnsMost));
}

// The widest ideal width of the cells: a column's width when none is offered.
double widestIdeal(const LayoutSubviews& subs) {
  double w = 0;
  for (const auto& s : subs) w = std::max(w, s.sizeThatFits(ProposedSize::unspecified()).width);
  return w;
}

}  // namespace

GridColumns equalColumns(double width, int count, double spacing) {
  const int n = std::max(1, count);
  const double gaps = internal::length(spacing) * (n - 1);
  return {n, knownWidth(width) ? std::max(0.0, (width - gaps) / n) : 0};
}

GridColumns adaptiveColumns(double width, double minimum, double spacing) {
  const double least = internal::length(minimum);
  if (!knownWidth(width)) return {1, least};
  const double gap = internal::length(spacing);
  const double fit = least + gap > 0 ? std::floor((width + gap) / (least + gap)) : kGridColumnsMost;
  const int count = static_cast<int>(std::clamp(fit, 1.0, kGridColumnsMost));
  return {count, std::max(0.0, (width - gap * (count - 1)) / count)};
}

Size EqualColumnsGrid::sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const {
  const std::optional<double> width = offeredGridWidth(p.width);
  GridColumns c = equalColumns(width.value_or(0), options.columns, options.spacing);
  if (!width) c.width = widestIdeal(subs);
  return gridFit(width, c, options.spacing, options.rowSpacing, subs);
}

void EqualColumnsGrid::placeSubviews(Rect bounds, ProposedSize, const LayoutSubviews& subs) const {
  const GridColumns c = equalColumns(bounds.width, options.columns, options.spacing);
  gridPlace(c, options.spacing, options.rowSpacing, options.alignment, bounds, subs);
}

// With no width offered every cell goes in one row, at the least width.
Size AdaptiveGrid::sizeThatFits(ProposedSize p, const LayoutSubviews& subs) const {
  const std::optional<double> width = offeredGridWidth(p.width);
  GridColumns c = adaptiveColumns(width.value_or(0), options.minimum, options.spacing);
  if (!width) c.count = gridOneRow(subs.size());
  return gridFit(width, c, options.spacing, options.rowSpacing, subs);
}

void AdaptiveGrid::placeSubviews(Rect bounds, ProposedSize, const LayoutSubviews& subs) const {
  const GridColumns c = adaptiveColumns(bounds.width, options.minimum, options.spacing);
  gridPlace(c, options.spacing, options.rowSpacing, options.alignment, bounds, subs);
}

}  // namespace ui
