#pragma once

// The mock home screen around one widget: where the widget sits and at what scale, where its
// look menu hangs, and the app-icon cells around it, in four columns; and a plain page of icons.
// Lengths in the stage's points, y down. A stage too narrow or too short for the grid gives
// empty cells and a widget of no size, never negative ones.
//
//   const MVHomeGrid grid = MVHomeGrid::make(MVHomeGrid::span(kind), MVHomeGrid::faceSize(kind),
//                                            390, 4, 596);

#include <vector>

#include "agent/core/widget_model.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneWidgets {

struct MVHomeGrid {
  struct Span {
    int columns = 2;
    int rows = 2;
    bool operator==(const Span&) const = default;
  };

  double cellW = 0;
  double rowH = 0;
  ui::Rect widget{};
  double scale = 0;
  double menuTop = 0;
  double menuAnchorX = 0;
  std::vector<ui::Point> slots{};

  static constexpr double kSide = 24;
  static constexpr double kMenuBand = 58;
  static constexpr double kRowCeiling = 100;
  static constexpr double kRowFloor = 40;
  static constexpr int kColumns = 4;

  static Span span(MarvaneCore::WidgetKind kind);
  static ui::Size faceSize(MarvaneCore::WidgetKind kind);
  // The grid for a widget of this span and natural size on a stage `width` wide between `top`
  // and `bottom`. Columns are held to 0...4 and rows to 0 or more.
  static MVHomeGrid make(Span span, ui::Size face, double width, double top, double bottom);
  static std::vector<ui::Point> pageSlots(double width, double top, double bottom);

  bool operator==(const MVHomeGrid&) const = default;
};

}  // namespace MarvaneWidgets
