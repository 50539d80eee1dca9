/*
 * Lays out one row of a day path: node, text and key side by side, with an optional dotted
 * connector drawn over the row towards the next node. The node is built first so that its frame
 * can be reported before padding is added. The connector relies on the paddings of the row and the
 * spacing of the path, so these numbers have to change together.
 */
#include "agent/screens/calendar/day_step.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

namespace Metrics = MVWideDayPathMetrics;

// The dotted connector from a node down to the next: from 4 points under the node to 4 points
// above the next one, which stands a path's spacing below this step.
ui::View connector(bool passed) {
  ui::StrokeStyle dots;
  dots.lineWidth = 3.8;
  dots.lineCap = ui::LineCap::round;
  // Dashes of length 0 with round caps come out as dots 3.8 points across, one every 8 points.
  dots.dash = {0, 8};
  const ui::Shape line("day dots", [](const ui::Rect& r) {
    ui::Path p;
    // The 10 is the node's top padding in the row, so the dots start at 10 + 32 + 4 = 46.
    const double top = 10 + Metrics::nodeSize + 4;
    p.moveTo({r.x + Metrics::nodeSize / 2, r.y + top});
    // A row 52 high ends the line at 52 + 14 + 10 - 4 = 72, below the row's own edge. The maximum
    // keeps the line from running upwards when the height is very small.
    p.lineTo({r.x + Metrics::nodeSize / 2,
              r.y + std::max(top, r.height + Metrics::stepSpacing + 10 - 4)});
    return p;
  });
  return ui::stroke(line, passed ? MVColor::leaf : MVCalendarColor::linkDotted, dots)
      .frame(Metrics::nodeSize, std::nullopt)
      .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

ui::View textColumn(const MVWideDayStep& s) {
  std::vector<ui::View> texts;
  if (s.title)
    texts.push_back(ui::Text(*s.title)
                        .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::headline))
                        .foregroundStyle(s.titleInk)
                        .fixedSize({.horizontal = false, .vertical = true}));
  texts.push_back(ui::Text(s.line)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                      .foregroundStyle(s.lineInk)
                      .fixedSize({.horizontal = false, .vertical = true}));
  ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2}, std::move(texts));
  // With a title, padding sets the column's height; a lone line is instead centred in the minimum
  // row height.
  column = s.title ? column.padding({.top = 7, .bottom = 7})
                   : column.frame({.minHeight = Metrics::stepMinHeight,
                                   .alignment = ui::Alignment::leading()});
  return column.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace

ui::View MVWideDayStep::body(ui::Context&) const {
  ui::View node(MVWideDayNode{.state = state, .icon = icon});
  // Attached before the row pads the node, so the reported frame is that of the 32-point circle
  // alone.
  if (onNodePlaced)
    node = node.modifier(ui::onGeometryChange<ui::Rect>(
        [](const ui::GeometryProxy& g) { return g.frame(coinSpace); },
        [report = onNodePlaced](const ui::Rect& r) { report(r); }));
  // The paddings line up the centres: 10 + 16 for the node and 11 + 15 for a key of keySize both
  // give 26.
  ui::View row =
      ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = Metrics::stepSpacing},
                 {node.padding({.top = 10}), textColumn(*this), key.padding({.top = 11})})
          .frame({.minHeight = Metrics::stepMinHeight, .alignment = ui::Alignment::top()});
  if (!link) return row;
  // An overlay adds nothing to the row's height, so a step measures the same with or without its
  // connector.
  return row.overlay(connector(*link == MVWideDayLink::passed), ui::Alignment::topLeading());
}

}  // namespace MarvaneCalendar
