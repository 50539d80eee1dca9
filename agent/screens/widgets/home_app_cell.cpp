/*
 * Draws one mock icon whose square, corner and symbol all scale from a single side length, which
 * side() works out from the cell.
 */
#include "agent/screens/widgets/home_app_cell.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {
constexpr double kAppCellLargest = 62;
constexpr double kAppCellCorner = 0.27;
constexpr double kAppCellSymbol = 0.4;
}  // namespace

// A cell 85.5 wide and 100 high offers 59.85 by width, 68 by height and the cap of 62; the least,
// 59.85, wins.
double MVHomeAppCell::side(double cellW, double rowH) {
  return internal::nonNegative(std::min({0.68 * rowH, 0.7 * cellW, kAppCellLargest}));
}

// The first frame is the icon and the last is the whole cell. The cell's lengths are clamped again
// because side() guards only the icon.
ui::View MVHomeAppCell::body(ui::Context&) const {
  const double s = side(cellW, rowH);
  const ui::Shape square = ui::RoundedRectangle(kAppCellCorner * s);
  return ui::Symbol(glyph)
      .font(mvSystemFont(kAppCellSymbol * s, ui::FontWeight::semibold))
      .foregroundStyle(MVWidgetPageColor::appSymbol.opacity(0.3))
      .frame(s, s)
      .background(ui::fill(square, ui::Color::white().opacity(0.42))
                      .overlay(ui::strokeBorder(square, ui::Color::white().opacity(0.6), 1))
                      .accessibilityIdentifier("app.icon"))
      .frame(internal::nonNegative(cellW), internal::nonNegative(rowH));
}

}  // namespace MarvaneWidgets
