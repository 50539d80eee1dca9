/*
 * Turns the list of bands and stops into row geometry in stages. column() walks the entries once
 * for heights, stone centres, waves and running tops, pieces() joins neighbouring stones into path
 * segments measured from the trail's top, and rows() hands each row the segments that cross it,
 * shifted to the row's own top. The stone and mascot helpers work from one finished row and its
 * width, and no state is kept between calls.
 */
#include "agent/screens/trail/trail_layout.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MarvaneTrail {

ui::Size size(MVTrailKind kind) {
  switch (kind) {
    case MVTrailKind::today:
      return {64, 60};
    case MVTrailKind::past:
    case MVTrailKind::golden:
    case MVTrailKind::future:
      return {52, 48};
    case MVTrailKind::badge:
    case MVTrailKind::chest:
    case MVTrailKind::gate:
    case MVTrailKind::gateDone:
      break;
  }
  return {60, 60};
}

bool isBig(MVTrailKind kind) {
  return kind == MVTrailKind::badge || kind == MVTrailKind::chest || kind == MVTrailKind::gate ||
         kind == MVTrailKind::gateDone;
}

MVStoneSpot MVStoneSpot::of(const MVTrailRowGeo& geo, MVTrailKind kind, double width) {
  MVStoneSpot spot;
  spot.x = MVTrailLayout::xOf(geo.wave, width);
  spot.cy = geo.center;
  spot.half = size(kind).width / 2;
  // A stone right in the middle counts as standing on the left.
  spot.out = spot.x > width * 0.5 ? 1 : -1;
  // At width 360 a today stone on wave 1 has x 248 and half 32, which leaves 80 on its right. A
  // narrow row can make this negative.
  spot.room = spot.out > 0 ? width - (spot.x + spot.half) : spot.x - spot.half;
  return spot;
}

MVStoneSpot::Frame MVStoneSpot::friendsFrame(int count) const {
  const double width = std::max(count - 1, 0) * MVTrailLayout::faceStep + MVTrailLayout::faceSize;
  const double left = out > 0 ? x + half + 6 : x - half - 6 - width;
  return {left, cy - 28, width};
}

ui::Point MVStoneSpot::faceOrigin(int index, int /*count*/) const {
  const double step = index * MVTrailLayout::faceStep;
  // Faces run outward, so on the left each step is subtracted, and the last face's left edge meets
  // that of friendsFrame().
  const double left = out > 0 ? x + half + 6 + step : x - half - 6 - MVTrailLayout::faceSize - step;
  return {left, cy - 28};
}

ui::Point MVStoneSpot::faceCenter(int index, int count) const {
  const ui::Point origin = faceOrigin(index, count);
  return {origin.x + MVTrailLayout::faceSize / 2, origin.y + MVTrailLayout::faceSize / 2};
}

int MVStoneSpot::fitCount(int count) const {
  if (count <= 0) return 0;
  // Clamped while still a double: a room that is not finite must not reach the conversion.
  double q = (room - 8 - MVTrailLayout::faceSize) / MVTrailLayout::faceStep;
  // NaN would pass through the clamp below unchanged; as 0 it yields one face.
  if (std::isnan(q)) q = 0;
  // and the faces after the first at most count − 1, so that adding the first cannot overflow.
  const double further = std::trunc(std::clamp(q, 0.0, static_cast<double>(count - 1)));
  // A room of 80 gives (80 − 8 − 44) / 17 ≈ 1.6, cut to 1, so two faces fit if `count` allows
  // them.
  return static_cast<int>(further) + 1;
}

namespace MVTrailLayout {

namespace {

// Heights, centres and waves of the rows, and the trail's y of each stop's stone.
struct TrailColumn {
  std::vector<double> heights, centres, waves, tops;
  std::vector<std::size_t> stops;
};

double bandHeight(const MVTrailBand& band) {
  // A gap that is not finite would spread into the top of every later row. A gap of 24 gives 84,
  // one of −80 gives 0.
  const double gap = std::isfinite(band.gap) ? band.gap : 0;
  return std::max(gap + bandExtra, 0.0);
}

// `previous` is the kind of the last stop, bands skipped, so a gate counts even across a chapter
// change.
double todayTopRoom(const MVTrailStop& stop, std::optional<MVTrailKind> previous, bool headroom) {
  if (stop.first) return headroom ? firstTodayTop + headroomExtra : firstTodayTop;
  const bool afterGate = previous == MVTrailKind::gate || previous == MVTrailKind::gateDone;
  return afterGate ? todayTop + 10 : todayTop;
}

// The position among stops of the first today, or 0.
std::size_t todayIndex(const std::vector<MVTrailEntry>& entries) {
  std::size_t k = 0;
  for (const MVTrailEntry& entry : entries) {
    const auto* stop = std::get_if<MVTrailStop>(&entry);
    if (!stop) continue;
    if (stop->kind == MVTrailKind::today) return k;
    ++k;
  }
  // No today gives the same 0 as today standing first, and pieces() treats both alike: no lead-in
  // and nothing passed.
  return 0;
}

TrailColumn column(const std::vector<MVTrailEntry>& entries, bool headroom) {
  const std::size_t n = entries.size();
  TrailColumn c{std::vector<double>(n, 0),
                std::vector<double>(n, -1),
                std::vector<double>(n, 0),
                std::vector<double>(n + 1, 0),
                {}};
  // Shifts the sine so that the first today gets sin(π/2) = 1, the far right, wherever it stands
  // among the stops; the stop before it then gets sin(π/2 − 0.95) ≈ 0.58.
  const double phase = static_cast<double>(todayIndex(entries)) * -0.95 + std::numbers::pi / 2;
  std::optional<MVTrailKind> previous;
  for (std::size_t j = 0; j < n; ++j) {
    if (const auto* band = std::get_if<MVTrailBand>(&entries[j])) {
      c.heights[j] = bandHeight(*band);
    } else {
      const auto& stop = std::get<MVTrailStop>(entries[j]);
      if (stop.kind == MVTrailKind::today) {
        const double top = todayTopRoom(stop, previous, headroom);
        c.heights[j] = top + rowHeight + (stop.last ? lastExtra : 0);
        c.centres[j] = top + stoneCenter;
      } else if (stop.first) {
        c.heights[j] = stop.last ? 114 : 102;
        c.centres[j] = stoneCenter + firstExtra;
      } else {
        c.heights[j] = stop.last ? rowHeight + lastExtra : rowHeight;
        c.centres[j] = stoneCenter;
      }
      // The wave counts stops, not entries, so a band does not advance it; the size is this stop's
      // index only until the push below.
      c.waves[j] = std::sin(static_cast<double>(c.stops.size()) * 0.95 + phase);
      c.stops.push_back(j);
      previous = stop.kind;
    }
    c.tops[j + 1] = c.tops[j] + c.heights[j];
  }
  return c;
}

std::vector<MVTrailSegment> pieces(const TrailColumn& c, std::size_t today) {
  std::vector<MVTrailSegment> out;
  if (c.stops.empty()) return out;
  out.reserve(c.stops.size() + 1);
  const auto stoneY = [&c](std::size_t j) { return c.tops[j] + c.centres[j]; };
  const std::size_t first = c.stops.front();
  if (today != 0)
    out.push_back(
        {c.waves[first], stoneY(first) - leadIn, c.waves[first], stoneY(first), true, true});
  for (std::size_t i = 0; i + 1 < c.stops.size(); ++i) {
    const std::size_t from = c.stops[i], to = c.stops[i + 1];
    out.push_back({c.waves[from], stoneY(from), c.waves[to], stoneY(to), i + 1 <= today, false});
  }
  const std::size_t last = c.stops.back();
  out.push_back({c.waves[last], stoneY(last), c.waves[last], stoneY(last) + tail, false, true});
  return out;
}

}  // namespace

std::vector<MVTrailRowGeo> rows(const std::vector<MVTrailEntry>& entries, bool headroom) {
  const TrailColumn c = column(entries, headroom);
  const std::vector<MVTrailSegment> path = pieces(c, todayIndex(entries));
  std::vector<MVTrailRowGeo> out;
  out.reserve(entries.size());
  // Pieces run down the trail in order, so the cursor never moves back: one that ended at or above
  // this row's top cannot reach a later row.
  std::size_t cursor = 0;
  for (std::size_t j = 0; j < entries.size(); ++j) {
    const double top = c.tops[j], height = c.heights[j];
    while (cursor < path.size() && top >= path[cursor].y1) ++cursor;
    MVTrailRowGeo geo{height, c.centres[j], c.waves[j], {}};
    // A piece is copied into each row it crosses: one from y 241 to 323 becomes 41 to 123 in a row
    // at 200, and −41 to 41 in the next row at 282.
    for (std::size_t p = cursor; p < path.size() && path[p].y0 < top + height; ++p) {
      if (path[p].y1 <= top) continue;
      MVTrailSegment piece = path[p];
      piece.y0 -= top;
      piece.y1 -= top;
      geo.segments.push_back(piece);
    }
    out.push_back(std::move(geo));
  }
  return out;
}

ui::Point emberOrigin(const MVTrailRowGeo& geo, MVTrailKind kind, double width) {
  const double x = xOf(geo.wave, width);
  const double half = size(kind).width / 2;
  // The row's own mascot() works out this same corner separately, so a change to the gap of 10 has
  // to be made in both.
  const double left = x > width * 0.5 ? x - half - 10 - emberWidth : x + half + 10;
  return {left, geo.center - 80};
}

}  // namespace MVTrailLayout

}  // namespace MarvaneTrail
