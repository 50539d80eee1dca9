#pragma once

// How a kit view adapts: the layout family it is shown in (phone-sized or the wide
// desktop layout) and the width class of its page, both handed down the view tree, with
// the page measures and the column count of grids.
//
//   auto family = ctx.environment().get<mvLayout>();             // MVLayout::phone unless set
//   pageWidthOf(800);                                            // MVPageWidth::regular
//   columns({.available = 1000, .minimum = 300, .gap = 16, .maximum = 3});   // 3
//   mvMeasuresPageWidth(page)   // the page's own width decides mvPageWidth inside it

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVLayout { phone, wide };

// Ordered: compact < regular < wide.
enum class MVPageWidth { compact, regular, wide };

// The layout family of the running surface; phone when no container sets it.
struct mvLayout : SimpleKey<MVLayout, MVLayout::phone> {};

// The page width class; regular when no container sets it.
struct mvPageWidth : SimpleKey<MVPageWidth, MVPageWidth::regular> {};

namespace MVPageMetrics {
inline constexpr double readableWidth = 720;
inline constexpr double panelMinimum = 260;
inline constexpr double panelIdeal = 300;
inline constexpr double panelMaximum = 360;
inline constexpr double listColumn = 360;
inline constexpr double margin = 28;
inline constexpr double gap = 16;
}  // namespace MVPageMetrics

// The class of a page `width` points wide: compact below 700, regular below 1040, wide
// from 1040 (and for a width that is not a number).
MVPageWidth pageWidthOf(double width);

struct ColumnFit {
  double available = 0;  // the width to fill
  double minimum = 0;    // the narrowest a column may be
  double gap = 0;        // between two columns
  int maximum = 1;       // the most columns wanted; below 1 counts as 1
};
// How many columns of at least `minimum` fit, at least one and at most `maximum`.
int columns(const ColumnFit& fit);

// Shows `content` with mvPageWidth set to the class of the width it is laid out at. A
// new view starts at regular; the class changes only when the measured width crosses a
// class boundary, so resizing within a class does not rebuild the content.
ui::View mvMeasuresPageWidth(ui::View content);

}  // namespace MarvaneDesign
