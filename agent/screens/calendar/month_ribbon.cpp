/*
 * Draws a run of days as one strip, painted back to front: glow, band, lines, marks, then words.
 * The view's body wraps that drawing in a canvas and lays the mascot over it as a separate
 * overlay. Both rebuild the geometry from the same marks, width and direction, so the mascot and
 * the marks agree on where a day lies without sharing any state. Mirroring for right-to-left
 * happens only inside the geometry, which is why the direction is read first and the finished view
 * is then pinned to left-to-right.
 */
#include "agent/screens/calendar/month_ribbon.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/calendar/internal/day_reading.hpp"
#include "agent/screens/calendar/internal/ribbon_marks.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using Direction = MVRibbonGeometry::Direction;

ui::Path ribbonLine(double x0, double x1, double y) {
  ui::Path p;
  p.moveTo({x0, y});
  p.lineTo({x1, y});
  return p;
}

// Reads the band without checking it, so the caller must have made sure there is one; draw does
// this and also checks that it fits the days.
void drawRibbonBand(ui::GraphicsContext& ctx, const MVWideMonthRibbon& r,
                    const MVRibbonGeometry& g) {
  // In right-to-left the lower day has the larger x, so the two ends are sorted below before they
  // are used as left and right.
  const double a = g.x(r.band->lower()), b = g.x(r.band->upper());
  const double h = g.bandHeight();
  // Half a step on each side takes in the whole column of the end days, less 2 points of air. With
  // a step of 30 and end days at 75 and 135, the band runs from 62 to 148.
  const double left = std::min(a, b) - g.step() / 2 + 2, right = std::max(a, b) + g.step() / 2 - 2;
  // Never narrower than it is high, so that the rounding of half the height still fits; at the
  // minimum the capsule is a circle.
  const double width = std::max(right - left, h);
  const ui::Path capsule = ui::RoundedRectangle(h / 2).path({left, g.markY - h / 2, width, h});
  ctx.fill(capsule, MVColor::sunk);
  ctx.stroke(capsule, MVColor::lineSoft);
  if (!r.bandLabel) return;
  ui::TextStyling caps;
  caps.tracking = 0.88;
  caps.textCase = ui::TextCase::uppercase;
  const ui::ResolvedText caption = ctx.resolve(
      *r.bandLabel, mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2), MVColor::text3, caps);
  // The caption's bottom edge sits 6 points above the band, flush with the end where the later
  // days lie: the right end normally, the left one in right-to-left.
  const double top = g.markY - h / 2 - 6;
  if (g.rightToLeft)
    ctx.draw(caption, {left, top}, ui::UnitPoint::bottomLeading());
  else
    ctx.draw(caption, {left + width, top}, ui::UnitPoint::bottomTrailing());
}

void drawRibbonLines(ui::GraphicsContext& ctx, const MVWideMonthRibbon& r,
                     const MVRibbonGeometry& g, int count, std::optional<int> today) {
  // Without a today the solid line runs through to the last day. Below day 2 it is left out, since
  // a line from day 1 to itself has no length.
  const int solidTo = today.value_or(count);
  if (solidTo >= 2) {
    ui::StrokeStyle solid;
    solid.lineWidth = 2;
    solid.lineCap = ui::LineCap::round;
    ctx.stroke(ribbonLine(g.x(1), g.x(solidTo), g.markY), MVColor::line, solid);
  }
  if (today && *today < count) {
    ui::StrokeStyle dashed;
    dashed.lineWidth = 2;
    dashed.dash = {4, 5};
    ctx.stroke(ribbonLine(g.x(*today), g.x(count), g.markY), MVColor::line, dashed);
  }
  // The run's thickness follows the spacing of the days: 5 points at full step or wider, shrinking
  // with the step to no less than 3. A ratio of 0.8 gives 4, while 0.55 would give 2.75 and is
  // held at 3.
  const double k = g.step() / MVWideRibbonMetrics::fullStep;
  ui::StrokeStyle run;
  run.lineCap = ui::LineCap::round;
  run.lineWidth = g.compact() || k < 0.5 ? 3 : k < 1 ? std::max(3.0, 5 * k) : 5;
  // A run reaching outside the days is skipped whole, not clipped: with 12 days, a run of 10 to 14
  // draws nothing. A run of one day has no length and is skipped too.
  for (const MVClosedRange& span : r.runs)
    if (span.lower() >= 1 && span.upper() <= count && span.upper() > span.lower())
      ctx.stroke(ribbonLine(g.x(span.lower()), g.x(span.upper()), g.markY), MVColor::leaf, run);
}

// Places words greedily: a label that would collide with one already placed is dropped, so the
// order from labelsInOrder decides which words survive on a narrow ribbon.
void drawRibbonLabels(ui::GraphicsContext& ctx, const MVWideMonthRibbon& r,
                      const MVRibbonGeometry& g, int count) {
  std::vector<ui::Rect> placed;
  for (const MVRibbonLabel& label : r.labelsInOrder()) {
    const bool today = label.tone == MVRibbonLabel::Tone::today;
    const ui::Font font =
        mvFont(today || label.tone == MVRibbonLabel::Tone::done ? MVFace::nunitoBlack
                                                                : MVFace::nunitoExtraBold,
               12, ui::TextStyle::caption);
    const ui::Color& ink = today                                     ? MVColor::ink
                           : label.tone == MVRibbonLabel::Tone::done ? MVColor::leafInk
                                                                     : MVColor::text3;
    const ui::ResolvedText text = ctx.resolve(label.text, font, ink, {}, g.width, 40);
    const double tw = text.size().width, c = g.x(label.day);
    double left = c - tw / 2;
    // The end days' words run inwards from 7 points outside their day's centre instead of being
    // centred, so they do not spill over the ribbon's edge.
    if (label.day == 1)
      left = g.rightToLeft ? c + 7 - tw : c - 7;
    else if (label.day == count)
      left = g.rightToLeft ? c - 7 : c + 7 - tw;
    // Keeps the words inside the ribbon. At a width of 300, a 40-point text centred on 290 would
    // start at 270 and is moved back to 260; a text wider than the ribbon starts at 0.
    left = std::min(std::max(0.0, g.width - tw), std::max(0.0, left));
    const ui::Rect box{left, g.labelY, tw, text.size().height};
    // A placed label keeps 8 points clear on either side.
    if (std::any_of(placed.begin(), placed.end(), [&](const ui::Rect& p) {
          // A label placed from 100 to 140 drops one that starts at 147 and allows one that starts
          // at 148.
          return box.x < p.x + p.width + 8 && p.x - 8 < box.x + box.width &&
                 box.y < p.y + p.height && p.y < box.y + box.height;
        }))
      continue;
    // Only drawn labels are recorded, so a dropped one does not block those that follow.
    placed.push_back(box);
    ctx.draw(text, {box.x, box.y}, ui::UnitPoint::topLeading());
  }
}

}  // namespace

MVRibbonGeometry MVWideMonthRibbon::geometry(double width, Direction direction) const {
  return MVRibbonGeometry(markedDays(marks), width, direction,
                          {.ember = emberDay.has_value(), .bandLabel = bandLabel.has_value()});
}

std::vector<MVRibbonLabel> MVWideMonthRibbon::labelsInOrder() const {
  // At least one day, so a label for day 1 is kept even when there are no marks.
  const int count = std::max(markedDays(marks), 1);
  const std::optional<int> today = firstToday(marks);
  // Lower ranks are placed first. With 30 days and today on 12, labels for 30, 5, 1 and 12 rank 2,
  // 8, 1 and 0, giving the order 12, 1, 30, 5. The 64-bit sum keeps adding 3 from overflowing.
  auto rank = [&](const MVRibbonLabel& l) -> std::int64_t {
    if (l.tone == MVRibbonLabel::Tone::today || (today && l.day == *today)) return 0;
    if (l.day == 1) return 1;
    if (l.day == count) return 2;
    return static_cast<std::int64_t>(l.day) + 3;
  };
  std::vector<MVRibbonLabel> out;
  std::copy_if(labels.begin(), labels.end(), std::back_inserter(out),
               [&](const MVRibbonLabel& l) { return l.day >= 1 && l.day <= count; });
  std::stable_sort(out.begin(), out.end(), [&](const MVRibbonLabel& a, const MVRibbonLabel& b) {
    return rank(a) < rank(b);
  });
  return out;
}

// The steps run from back to front, so moving one changes what covers what. The negated test turns
// away a NaN width as well as zero and negative ones.
void MVWideMonthRibbon::draw(ui::GraphicsContext& ctx, double width, Direction direction) const {
  if (!(width > 0)) return;
  const MVRibbonGeometry g = geometry(width, direction);
  const int count = markedDays(marks);
  const std::optional<int> today = firstToday(marks);
  if (today) internal::drawFocusGlow(ctx, {g.x(*today), g.markY - 8}, 150, 0.5);
  // A band that leaves the days at either end is not drawn at all, rather than cut to fit.
  if (band && band->lower() >= 1 && band->upper() <= g.count) drawRibbonBand(ctx, *this, g);
  drawRibbonLines(ctx, *this, g, count, today);
  for (int d = 1; d <= count; ++d) {
    const internal::InBand inBand =
        band && band->contains(d) ? internal::InBand::yes : internal::InBand::no;
    internal::drawRibbonMark(ctx, g, marks[static_cast<std::size_t>(d - 1)], {g.x(d), g.markY},
                             inBand);
  }
  drawRibbonLabels(ctx, *this, g, g.count);
}

ui::View MVWideMonthRibbon::body(ui::Context& ctx) const {
  const Direction direction = ctx.environment().layoutDirection == ui::LayoutDirection::rightToLeft
                                  ? Direction::rightToLeft
                                  : Direction::leftToRight;
  // Only the height is read, so the width of 1 is a placeholder for the real one, which is known
  // only once the canvas is drawn. This relies on the geometry's height not depending on its
  // width.
  const double height = geometry(1, direction).height;
  ui::View canvas = ui::Canvas(
                        [ribbon = *this, direction](ui::GraphicsContext& g, ui::Size size) {
                          ribbon.draw(g, size.width, direction);
                        },
                        {internal::ribbonSproutSymbol()})
                        .frame(std::nullopt, height);
  if (emberDay) {
    canvas = canvas.overlay(
        ui::GeometryReader([ribbon = *this, direction](const ui::GeometryProxy& proxy) {
          const MVRibbonGeometry g = ribbon.geometry(proxy.size.width, direction);
          // Centres the mascot over its day, then holds it within the ribbon, so over the first or
          // last days it may stand off centre.
          const double w = MVWideRibbonMetrics::emberWidth;
          const double x =
              std::min(std::max(0.0, g.width - w), std::max(0.0, g.x(*ribbon.emberDay) - w / 2));
          return ribbon.ember.frame(w, MVWideRibbonMetrics::emberHeight)
              .offset(x, 10 - g.todayRadius())
              .frame({.maxWidth = ui::infinity,
                      .maxHeight = ui::infinity,
                      .alignment = ui::Alignment::topLeading()});
        }).accessibilityHidden(),
        ui::Alignment::topLeading());
  }
  // The positions are already mirrored by the geometry. Left to the surrounding direction, the
  // mascot's offset and its leading alignment could be mirrored a second time.
  return internal::readAsDays(std::move(canvas).environment(&ui::EnvironmentValues::layoutDirection,
                                                            ui::LayoutDirection::leftToRight),
                              summary, dayLabels);
}

}  // namespace MarvaneCalendar
