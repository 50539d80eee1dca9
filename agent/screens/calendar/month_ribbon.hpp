#pragma once

// A month (or any run of days) as one horizontal ribbon: a mark per day on a centre line, a
// solid line up to today and a dashed one beyond, thick green strokes over the caller's runs,
// an optional band behind a stretch of days with its caption, words under chosen days and the
// caller's mascot over one day. One canvas, no gestures and no state; the days run from the
// right in right-to-left languages.
//
//   MVWideMonthRibbon{.marks = marks, .labels = {{.day = 12, .text = "Today", .tone =
//   Tone::today}},
//                     .runs = {MVClosedRange(1, 11)}, .emberDay = 12,
//                     .summary = "December: 11 days kept", .ember = mascot}

#include <optional>
#include <string>
#include <vector>

#include "agent/screens/calendar/day_span.hpp"
#include "agent/screens/calendar/ribbon_geometry.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCalendar {

struct MVWideMonthRibbon {
  std::vector<MVRibbonMark> marks{};  // one per day, day 1 first
  std::vector<MVRibbonLabel> labels{};
  std::vector<MVClosedRange> runs{};
  std::optional<MVClosedRange> band{};
  std::optional<std::string> bandLabel{};
  std::optional<int> emberDay{};
  std::string summary{};
  std::vector<std::string> dayLabels{};  // one assistive element each
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;

  // The geometry the ribbon draws with at `width`.
  MVRibbonGeometry geometry(double width, MVRibbonGeometry::Direction direction) const;
  // The labels within the days in the order they are placed: today's first, then day 1, the
  // last day, the others by day (stable).
  std::vector<MVRibbonLabel> labelsInOrder() const;
  // Draws the ribbon into a canvas `width` wide (what the view's canvas does).
  void draw(ui::GraphicsContext& ctx, double width, MVRibbonGeometry::Direction direction) const;
};

}  // namespace MarvaneCalendar
