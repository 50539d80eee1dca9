/*
 * Turns the marks into a layout and paints it in layers, each over the one before: glow, band,
 * links, today's ring, stones, labels. The view's canvas calls draw with its real size, while body
 * lays the path out a second time from a remembered width to set the height and place the mascot,
 * which is an overlay and not part of the canvas. Days count from 1 throughout, so marks are read
 * at day - 1, and draw checks the band against the number of days before drawing it.
 */
#include "agent/screens/calendar/streak_path.hpp"

#include <algorithm>
#include <cctype>
#include <limits>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/calendar/internal/day_reading.hpp"
#include "agent/screens/calendar/internal/ribbon_marks.hpp"
#include "agent/screens/calendar/internal/stone_drawing.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

using Ember = MVWidePathLayout::Ember;

// Both body and draw get their layout here, so the mascot and the stones agree on positions once
// the remembered width matches the canvas. Any mascot day selects the standing layout, even one
// outside the marks, for which no mascot is shown.
MVWidePathLayout layoutFor(const MVWidePath& path, double width) {
  return MVWidePathLayout(markedDays(path.marks), path.emberDay ? Ember::standing : Ember::none,
                          width);
}

ui::Path stoneOutline(const ui::Rect& r, double radius) {
  return ui::RoundedRectangle(radius).path(r);
}

// Needs a band that is set and lies within the marked days; draw checks both. Only the row of the
// band's last day gets a background: if days 6 to 9 wrap so that 8 and 9 share the last row, it
// spans just those two.
void drawBand(ui::GraphicsContext& ctx, const MVWidePath& path, const MVWidePathLayout& l,
              std::optional<int> anchor) {
  const MVClosedRange band = *path.band;
  const int row = l.slot(band.upper()).first;
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (int d = band.lower(); d <= band.upper(); ++d) {
    if (l.slot(d).first != row) continue;
    lo = std::min(lo, l.origin(d).x);
    hi = std::max(hi, l.origin(d).x);
    // Leaves before ++d could overflow on a band that ends at the largest int.
    if (d == std::numeric_limits<int>::max()) break;
  }
  const double top = l.origin(band.upper()).y;
  // Leaves 12 points around the stones. With origins from 100 to 260 and stones 52 wide, it starts
  // at 88 and is 236 wide, so it ends at 324, 12 past the last stone.
  const ui::Rect r{lo - 12, top - 12, hi - lo + l.stone + 24, l.stone + 24};
  ctx.fill(stoneOutline(r, 20), MVColor::sunk);
  ctx.stroke(stoneOutline(r, 20), MVColor::lineSoft);
  if (!path.bandLabel) return;
  ui::TextStyling caps;
  caps.tracking = 0.6;
  caps.textCase = ui::TextCase::uppercase;
  const ui::ResolvedText title =
      ctx.resolve(*path.bandLabel, mvFont(MVFace::nunitoBlack, 11, ui::TextStyle::caption2),
                  MVColor::text3, caps, 400, 40);
  const double w = title.size().width;
  // The title starts at the left end and moves to the right end when the day in focus is on this
  // row and its centre is within 40 points of the title. For a title 80 wide starting at 94, that
  // is a centre between 54 and 214.
  double x = r.x + 6;
  if (anchor && l.slot(*anchor).first == row &&
      std::abs(l.center(*anchor).x - (x + w / 2)) < w / 2 + 40)
    x = r.x + r.width - 6 - w;
  ctx.draw(title, {x, r.y - 12}, ui::UnitPoint::leading());
}

// The link's look: gold on the best run, leaf on a run, dotted towards a day ahead.
void drawLinks(ui::GraphicsContext& ctx, const MVWidePath& path, const MVWidePathLayout& l,
               int count) {
  // Link i joins day i to day i + 1, so the upper end is left out: a range of days 3 to 9 owns
  // links 3 to 8, not the one leading out of day 9.
  auto within = [](const MVClosedRange& r, int i) { return r.lower() <= i && i < r.upper(); };
  auto ahead = [&](int day) {
    return path.marks[static_cast<std::size_t>(day - 1)].kind == MVRibbonMark::Kind::ahead;
  };
  for (int i = 1; i < count; ++i) {
    ui::StrokeStyle line;
    line.lineCap = ui::LineCap::round;
    line.lineWidth = 3;
    const ui::Color* ink = &MVCalendarColor::missedEdge;
    // The first match wins: the best run over a plain run, and both over the dots, so a link
    // inside a run stays solid even beside an ahead day.
    if (path.best && within(*path.best, i)) {
      line.lineWidth = 4;
      ink = &MVColor::sun;
    } else if (std::any_of(path.runs.begin(), path.runs.end(),
                           [&](const MVClosedRange& r) { return within(r, i); })) {
      line.lineWidth = 4;
      ink = &MVColor::leaf;
    } else if (ahead(i) || ahead(i + 1)) {
      // Round caps turn the near-zero dashes into dots about as wide as the line.
      line.dash = {0.1, 9};
      ink = &MVCalendarColor::linkDotted;
    }
    ctx.stroke(l.link(i), *ink, line);
  }
}

// Labels claim space in priority order, and one that meets a label already placed is dropped, not
// moved. Labels for days outside the marks are skipped before they can claim any space.
void drawLabels(ui::GraphicsContext& ctx, const MVWidePath& path, const MVWidePathLayout& l,
                int count) {
  std::vector<ui::Rect> placed;
  for (const MVRibbonLabel& label : path.labelsInOrder()) {
    if (label.day < 1 || label.day > count) continue;
    const ui::Color& ink = label.tone == MVRibbonLabel::Tone::today  ? MVColor::ink
                           : label.tone == MVRibbonLabel::Tone::done ? MVColor::leafInk
                                                                     : MVColor::text3;
    const ui::ResolvedText text = ctx.resolve(
        label.text, mvFont(MVFace::nunitoBlack, 12.5, ui::TextStyle::caption), ink, {}, 260, 40);
    const ui::Size size = text.size();
    const ui::Point o = l.origin(label.day);
    // Centred under the stone, then pushed back inside the path's left and right edges.
    double x = o.x + l.stone / 2 - size.width / 2;
    if (x <= 0) x = 0;
    if (x > l.width - size.width) x = l.width - size.width;
    const ui::Rect r{x, o.y + l.stone + 8, size.width, size.height};
    // A placed label keeps 8 points clear on either side.
    const bool meets = std::any_of(placed.begin(), placed.end(), [&](const ui::Rect& p) {
      // A placed label from 100 to 160 keeps out others on its row unless they start at 168 or
      // later or end at 92 or earlier. The margin applies sideways only.
      return r.x < p.x + p.width + 8 && p.x - 8 < r.x + r.width && r.y < p.y + p.height &&
             p.y < r.y + r.height;
    });
    if (meets) continue;
    ctx.draw(text, {r.x, r.y}, ui::UnitPoint::topLeading());
    placed.push_back(r);
  }
}

ui::View mascot(const MVWidePath& path, const MVWidePathLayout& l, int count) {
  if (!path.emberDay || *path.emberDay < 1 || *path.emberDay > count) return ui::EmptyView();
  const ui::Size size = MVWidePathMetrics::emberSize(l.stone > 40);
  const double c = l.center(*path.emberDay).x;
  // Held inside the path at both ends; the inner max keeps the upper limit at 0 when the path is
  // narrower than the mascot.
  const double x = std::min(std::max(c - size.width / 2, 0.0), std::max(l.width - size.width, 0.0));
  // The mascot's frame overlaps the stone's top by 6 points: for a stone at 100 and a mascot 60
  // high, y is 46 and the bottom lands at 106.
  const double y = l.origin(*path.emberDay).y - size.height + 6;
  return path.ember.frame(size.width, size.height).offset(x, y).accessibilityHidden();
}

}  // namespace

std::optional<int> MVWidePath::today() const { return firstToday(marks); }

std::optional<int> MVWidePath::anchorDay() const {
  if (const auto t = today()) return t;
  return emberDay;
}

std::vector<MVRibbonLabel> MVWidePath::labelsInOrder() const {
  const std::optional<int> t = today();
  const int last = markedDays(marks);
  // With today on day 12 of 30, labels on days 5, 30, 1 and 12 come out as 12, 1, 30, 5.
  // Out-of-range labels are kept here and skipped by drawLabels.
  auto priority = [&](const MVRibbonLabel& l) {
    if (l.tone == MVRibbonLabel::Tone::today || (t && l.day == *t)) return 0;
    if (l.day == 1) return 1;
    if (l.day == last) return 2;
    return 3;
  };
  std::vector<MVRibbonLabel> out = labels;
  std::stable_sort(out.begin(), out.end(), [&](const MVRibbonLabel& a, const MVRibbonLabel& b) {
    const int pa = priority(a), pb = priority(b);
    return pa != pb ? pa < pb : a.day < b.day;
  });
  return out;
}

void MVWidePath::draw(ui::GraphicsContext& ctx, double width) const {
  const int count = markedDays(marks);
  const MVWidePathLayout l = layoutFor(*this, width);
  if (count == 0 || l.width <= 1) return;
  const std::optional<int> t = today();
  const std::optional<int> anchor = anchorDay();
  if (anchor && *anchor >= 1 && *anchor <= count)
    internal::drawFocusGlow(ctx, l.center(*anchor), 130, 0.55);
  if (band && band->lower() >= 1 && band->upper() <= count) drawBand(ctx, *this, l, anchor);
  drawLinks(ctx, *this, l, count);
  if (t) {
    // The ring's path runs 5 points outside the stone and is 3 wide, so a gap of 3.5 stays clear.
    // The radius grows by the same 5 to keep the corners parallel.
    const ui::Rect s = l.frame(*t);
    ui::StrokeStyle ring;
    ring.lineWidth = 3;
    ctx.stroke(stoneOutline({s.x - 5, s.y - 5, s.width + 10, s.height + 10}, l.radius + 5),
               MVColor::brand.opacity(0.45), ring);
  }
  const internal::StoneLook look{
      .radius = l.radius, .lip = l.lip, .numberSize = l.stone > 40 ? 16.0 : 13.0};
  for (int d = 1; d <= count; ++d) {
    const MVRibbonMark& mark = marks[static_cast<std::size_t>(d - 1)];
    // An unset mascot day equals no day, so no stone waits without a mascot.
    const MVStoneWaiting waiting = !t && emberDay == d ? MVStoneWaiting::yes : MVStoneWaiting::no;
    internal::drawStone(ctx, l.frame(d), stoneStyle(mark, waiting), d, look);
  }
  drawLabels(ctx, *this, l, count);
}

ui::View MVWidePath::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kWidth{"width"};
  // 960 stands in until the first measurement arrives; the geometry callback below then stores the
  // real width, from which the height and the mascot's place follow.
  auto width = ctx.state(kWidth, 960.0);
  const MVWidePathLayout l = layoutFor(*this, width.get());
  // The closure holds its own copy of the path, because the canvas may draw after this value is
  // gone.
  ui::View canvas = ui::Canvas([path = *this](ui::GraphicsContext& g,
                                              ui::Size size) { path.draw(g, size.width); },
                               {internal::sproutSymbol()})
                        .frame({.maxWidth = ui::infinity})
                        .frame(std::nullopt, l.height())
                        .modifier(ui::onGeometryChange<double>(
                            [](const ui::GeometryProxy& g) { return g.size.width; },
                            [width](const double& w) { width.set(w); }));
  // The mascot is offset from the top leading corner in canvas coordinates, so the direction is
  // fixed left to right; mirrored, it would leave its stone.
  return internal::readAsDays(
      std::move(canvas)
          .overlay(mascot(*this, l, markedDays(marks)), ui::Alignment::topLeading())
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight),
      summary, dayLabels);
}

}  // namespace MarvaneCalendar
