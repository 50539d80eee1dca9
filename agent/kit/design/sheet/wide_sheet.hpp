#pragma once

// The modifier every desktop sheet of the kit puts on its content: a fixed width, a
// height that follows the content (the window follows it through MVWideSheetFitter),
// an inset, optional scrolling and the sheet's background. Everything inside is marked
// with mvInWideSheet; a wide sheet inside a wide sheet only insets its content.
//
//   mvWideSheet(sortChoices, 420, 0, true)                         // first form
//   mvWideSheet(page, 520, std::nullopt, 560, 320, MVColor::page)  // fixed height

#include <optional>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"
#include "platform/log/logger.hpp"

namespace MarvaneDesign {

// True inside a wide sheet.
struct MVInWideSheetKey {
  using Value = bool;
  static Value defaultValue() { return false; }
};

// Where the kit reports what a caller got wrong (the program's root writes its logger);
// unwritten, nothing is reported.
struct mvKitLog {
  using Value = std::optional<platform::Logger>;
  static Value defaultValue() { return std::nullopt; }
};

struct MVWideSheet {
  double width = 0;                // ideal and largest width of the content; the window's width
  double minWidth = 0;             // the window is never narrower than min(minWidth, width)
  std::optional<double> height{};  // fixed wanted height; absent: the content's
  double minHeight = 0;
  double padding = 0;  // on all four edges
  bool scrolls = false;
  ui::Color background;

  // `content` as the sheet shows it. A minimum width above the width is taken as the
  // width, and a minimum height that is not a number as 0, reported once per sheet.
  ui::View apply(ui::View content) const;
  // The sheet with contradictory limits made consistent, and whether any were.
  struct Sound;
  Sound sound() const;
};

// The first form: width (also the minimum), padding, scrolling; the surface colour.
ui::View mvWideSheet(ui::View content, double width, double padding, bool scrolls);
// The second form: a fixed height, no padding, no scrolling.
ui::View mvWideSheet(ui::View content, double width, std::optional<double> minWidth, double height,
                     double minHeight, ui::Color background);

struct MVWideSheet::Sound {
  MVWideSheet sheet;
  bool contradictory = false;
};

}  // namespace MarvaneDesign
