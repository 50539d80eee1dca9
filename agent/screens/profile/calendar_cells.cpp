/*
 * Draws weeks of days as rounded squares on one canvas and turns a tap back into a week and
 * weekday. dayRect and dayAt are inverse mappings built on the same pitch, cell + kGap, and the
 * same mirroring, so a change to one has to be matched in the other or taps report the wrong day.
 * body copies the weeks once into a shared vector that the draw and tap closures both hold, along
 * with the cell side and the layout direction.
 */
#include "agent/screens/profile/calendar_cells.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/pointer_input.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kDayRadius = 3;
constexpr double kTodayFillInset = 3.5;
constexpr double kTodayFillRadius = 1.5;
constexpr double kTodayRingInset = 1;
constexpr double kTodayRingRadius = 2.5;
constexpr double kTodayRingWidth = 2;

ui::Rect inset(const ui::Rect& r, double by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

ui::Path roundedDay(const ui::Rect& r, double radius) {
  return ui::roundedRectPath(r, ui::CornerRadii::all(radius), ui::RoundedCornerStyle::continuous);
}

void drawDay(ui::GraphicsContext& g, const MVCalendarCell& day, const ui::Rect& r) {
  const ui::Color color = MVCalendarCell::levelColor(day.level);
  if (!day.today) {
    g.fill(roundedDay(r, kDayRadius), color);
    return;
  }
  // Today's fill shrinks to leave room for its ring. In a 13-point cell the fill is 13 - 2 × 3.5 =
  // 6 points wide, while the 2-point line centred 1 point in covers 0 to 2 points from the edge,
  // which leaves 1.5 points clear between them.
  g.fill(roundedDay(inset(r, kTodayFillInset), kTodayFillRadius), color);
  ui::StrokeStyle ring;
  ring.lineWidth = kTodayRingWidth;
  g.stroke(roundedDay(inset(r, kTodayRingInset), kTodayRingRadius), MVCalendarColor::todayRing,
           ring);
}

}  // namespace

ui::Color MVCalendarCell::levelColor(int level) {
  switch (level) {
    case 1:
      return MVCalendarColor::level1;
    case 2:
      return MVCalendarColor::level2;
    case 3:
      return MVCalendarColor::level3;
    case 4:
      return MVCalendarColor::level4;
    default:
      return MVCalendarColor::empty;
  }
}

ui::Rect MVCalendarCells::dayRect(int column, int row, double cell, std::size_t count,
                                  ui::LayoutDirection direction) {
  const double p = cell + kGap;
  const double fromStart = column * p;
  // Right to left mirrors the whole cell, so its own width comes off too. With three weeks of
  // 13-point cells the pitch is 16, and week 0 starts at 48 - 0 - 13 = 35, week 2 at 48 - 32 - 13
  // = 3.
  const double x = direction == ui::LayoutDirection::rightToLeft
                       ? static_cast<double>(count) * p - fromStart - cell
                       : fromStart;
  return {x, row * p, cell, cell};
}

std::optional<std::pair<int, int>> MVCalendarCells::dayAt(
    ui::Point point, const std::vector<MVCalendarWeek>& columns, double cell,
    ui::LayoutDirection direction) {
  const double p = cell + kGap;
  const double n = static_cast<double>(columns.size());
  const double fromStart =
      direction == ui::LayoutDirection::rightToLeft ? n * p - point.x : point.x;
  // Truncation goes toward zero, so a point slightly before the edge would give column -0 and pass
  // for week 0; that is why the test below looks at fromStart and point.y themselves. Its negated
  // comparisons also turn away NaN. The gap after a cell counts as that cell: at pitch 16, offsets
  // 13 to 16 still mean column 0.
  const double column = std::trunc(fromStart / p);
  const double row = std::trunc(point.y / p);
  // Checked as numbers before they become indexes: a tap outside reads as nothing.
  // A point before the start edge or above the first row is outside, not in week or row 0.
  if (!(p > 0) || !(fromStart >= 0) || !(point.y >= 0) || !(column < n) || !(row < kRows))
    return std::nullopt;
  const auto& week = columns[static_cast<std::size_t>(column)];
  // A week may be shorter than seven days, so its size is tested before the entry is read.
  if (static_cast<std::size_t>(row) >= week.size() || !week[static_cast<std::size_t>(row)])
    return std::nullopt;
  return std::pair{static_cast<int>(column), static_cast<int>(row)};
}

ui::View MVCalendarCells::body(ui::Context& ctx) const {
  const ui::LayoutDirection direction = ctx.environment().layoutDirection;
  const double p = cell + kGap;
  // The closures capture copies and this shared vector, not the component, so they don't depend on
  // its lifetime.
  const auto weeks = std::make_shared<const std::vector<MVCalendarWeek>>(columns);
  const double side = cell;
  ui::View canvas = ui::Canvas([weeks, side, direction](ui::GraphicsContext& g, ui::Size) {
    for (std::size_t i = 0; i < weeks->size(); ++i) {
      const auto& week = (*weeks)[i];
      const std::size_t rows = std::min<std::size_t>(week.size(), kRows);
      for (std::size_t j = 0; j < rows; ++j)
        if (week[j])
          drawDay(
              g, *week[j],
              dayRect(static_cast<int>(i), static_cast<int>(j), side, weeks->size(), direction));
    }
  });
  auto tap = [weeks, side, direction, onDay = onDay](ui::Point at) {
    // Calling an empty std::function would throw, so without a handler the tap does nothing.
    if (!onDay) return;
    if (const auto day = dayAt(at, *weeks, side, direction)) onDay(day->first, day->second);
  };
  // The width keeps the gap after the last week because the right-to-left mirroring measures from
  // count × pitch; the height drops the gap under the last row, 7 × 16 - 3 = 109 points for
  // 13-point cells.
  return canvas.frame(static_cast<double>(columns.size()) * p, kRows * p - kGap)
      .contentShape(ui::Rectangle())
      .modifier(ui::onTapGesture(std::move(tap)))
      .accessibilityIdentifier("calendar-cells");
}

}  // namespace MarvaneProfile
