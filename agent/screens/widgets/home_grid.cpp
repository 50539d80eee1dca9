/*
 * Computes the layout of a mock home screen as plain numbers and draws nothing. make() derives the
 * cell size from the stage, fits the widget into its span, then lists icon slots beside the widget
 * and below the menu band. pageSlots() uses the same cell size and row filler without a widget.
 */
#include "agent/screens/widgets/home_grid.hpp"

#include <algorithm>

#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using MarvaneCore::WidgetKind;

namespace {

// A row whose foot passes the bottom by at most this much still fits.
constexpr double kGridTolerance = 0.5;
// More rows than any stage shows: a bound for an unbounded bottom.
constexpr int kGridMostRows = 1000;

double columnWidth(double width) {
  return internal::nonNegative((width - 2 * MVHomeGrid::kSide) / MVHomeGrid::kColumns);
}

// From 4 to 596 the raw height is (592 - 58) / 4 = 133.5, held to 100. NaN is caught first because
// std::clamp would pass it through.
double rowHeight(double top, double bottom) {
  const double raw = (bottom - top - MVHomeGrid::kMenuBand) / 4;
  if (std::isnan(raw)) return MVHomeGrid::kRowFloor;
  return std::clamp(raw, MVHomeGrid::kRowFloor, MVHomeGrid::kRowCeiling);
}

void fullRows(std::vector<ui::Point>& slots, double cellW, double rowH, double from,
              double bottom) {
  int rows = 0;
  for (double y = from; y + rowH <= bottom + kGridTolerance && rows < kGridMostRows;
       y += rowH, ++rows)
    for (int j = 0; j < MVHomeGrid::kColumns; ++j)
      slots.push_back({MVHomeGrid::kSide + j * cellW, y});
}

}  // namespace

MVHomeGrid::Span MVHomeGrid::span(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::today:
      return {4, 2};
    case WidgetKind::world:
      return {4, 4};
    default:
      return {2, 2};
  }
}

ui::Size MVHomeGrid::faceSize(WidgetKind kind) {
  switch (kind) {
    case WidgetKind::today:
      return {364, 170};
    case WidgetKind::world:
      return {364, 382};
    case WidgetKind::timer:
      return {172, 76};
    default:
      return {170, 170};
  }
}

// For a {4, 2} span and a 364 by 170 face on a 390 wide stage from 4 to 596, cells are 85.5 by 100
// and the area 342 by 200. Width allows a scale of 0.911 and height 1.118, so 0.911 is used. Full
// rows start at 4 + 200 + 58 = 262, and three fit.
MVHomeGrid MVHomeGrid::make(Span span, ui::Size face, double width, double top, double bottom) {
  const int c = std::clamp(span.columns, 0, kColumns);
  const int r = std::clamp(span.rows, 0, kGridMostRows);
  MVHomeGrid g;
  g.cellW = columnWidth(width);
  g.rowH = rowHeight(top, bottom);
  const double areaW = c * g.cellW, areaH = r * g.rowH;
  // A face without width or height gets scale 0 here instead of a division by zero.
  const double byWidth = face.width > 0 ? 0.97 * areaW / face.width : 0;
  const double byHeight = face.height > 0 ? 0.95 * areaH / face.height : 0;
  g.scale = internal::nonNegative(std::min(byWidth, byHeight));
  const double w = g.scale * internal::nonNegative(face.width);
  const double h = g.scale * internal::nonNegative(face.height);
  g.widget = {kSide + (areaW - w) / 2, top + (areaH - h) / 2, w, h};
  g.menuTop = top + areaH + 9;
  g.menuAnchorX = g.widget.midX();
  for (int k = 0; k < r; ++k)
    for (int j = c; j < kColumns; ++j) g.slots.push_back({kSide + j * g.cellW, top + k * g.rowH});
  fullRows(g.slots, g.cellW, g.rowH, top + areaH + kMenuBand, bottom);
  return g;
}

std::vector<ui::Point> MVHomeGrid::pageSlots(double width, double top, double bottom) {
  std::vector<ui::Point> slots;
  fullRows(slots, columnWidth(width), rowHeight(top, bottom), top, bottom);
  return slots;
}

}  // namespace MarvaneWidgets
