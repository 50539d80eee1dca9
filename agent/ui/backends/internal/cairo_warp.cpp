// A projective map cut, row by row, into runs along which its samples step evenly.

#include "agent/ui/backends/internal/cairo_warp.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui::backends::internal {

namespace {

// A weight this small is at the horizon: its pixels would sample from anywhere.
constexpr double kWarpHorizon = 1e-9;
// How far (in 16.16) a run marked inside keeps its ends from the source's edge: more than a
// run's steps, rounded, can stray from the line between its ends.
constexpr std::int64_t kWarpMargin = 256;
// How far a run's samples may stray from the map's own, in pixels, and the longest run (its
// steps, rounded to 16.16, stray by at most half a unit each).
constexpr double kWarpTolerance = 1.0 / 1024;
constexpr int kWarpLongestRun = 64;
constexpr double kWarpFixedReach = 1e15;  // past any source, within an int64 in 16.16

// The row's homogeneous coordinates at t along it (a pixel's centre): (X, Y, W) = a t + b.
struct WarpLine {
  double ax, bx, ay, by, aw, bw;
  double weight(double t) const { return aw * t + bw; }
};

struct WarpSample {
  std::int64_t fx = 0, fy = 0;
  bool front = false;  // before the eye: a positive weight
};

// The 16.16 number of v - 0.5, rounded down, held to a reach past any source.
std::int64_t warpFixed(double v) {
  const double f = std::clamp((v - 0.5) * 65536, -kWarpFixedReach, kWarpFixedReach);
  const auto whole = static_cast<std::int64_t>(f);
  return f < static_cast<double>(whole) ? whole - 1 : whole;
}

WarpSample warpSample(const WarpLine& l, int i) {
  const double t = i + 0.5, w = l.weight(t);
  if (!(w > kWarpHorizon)) return {};
  const double r = 1 / w;
  return {warpFixed((l.ax * t + l.bx) * r), warpFixed((l.ay * t + l.by) * r), true};
}

// Where a sample's top-left neighbour may lie: [from, to) across and down, in 16.16.
struct WarpBand {
  std::int64_t fromX, toX, fromY, toY;
  bool holds(const WarpSample& s) const {
    return s.front && s.fx >= fromX && s.fx < toX && s.fy >= fromY && s.fy < toY;
  }
};

// The pixels [first, end) of a row of `width` whose samples lie in `band`. The map is solved
// for the band's edges along the row first; as a sample's place moves one way only along a
// row (before the eye), the pixels are one span, whose ends are then found exactly.
std::pair<int, int> warpSpan(const WarpLine& l, const WarpBand& band, int width) {
  double lo = 0.5, hi = width - 0.5;
  // Keeps the t with a t + b >= 0.
  const auto keep = [&](double a, double b) {
    if (a > 0)
      lo = std::max(lo, -b / a);
    else if (a < 0)
      hi = std::min(hi, -b / a);
    else if (!(b >= 0))
      hi = lo - 1;
  };
  keep(l.aw, l.bw - kWarpHorizon);
  const auto edges = [&](double a, double b, std::int64_t from, std::int64_t to) {
    // from <= (a t + b) / W - 0.5 < to, W > 0, with the band's edges in pixels.
    const double f = static_cast<double>(from) / 65536 + 0.5,
                 e = static_cast<double>(to) / 65536 + 0.5;
    keep(a - f * l.aw, b - f * l.bw);
    keep(e * l.aw - a, e * l.bw - b);
  };
  edges(l.ax, l.bx, band.fromX, band.toX);
  edges(l.ay, l.by, band.fromY, band.toY);
  const auto pixel = [&](double t) { return std::clamp(t - 0.5, -1.0, width + 1.0); };
  int first = 0, end = 0;
  if (lo <= hi && std::isfinite(lo) && std::isfinite(hi)) {
    first = std::clamp(static_cast<int>(std::ceil(pixel(lo))), 0, width);
    end = std::clamp(static_cast<int>(std::floor(pixel(hi))) + 1, first, width);
  }
  const auto in = [&](int i) { return band.holds(warpSample(l, i)); };
  while (first < end && !in(first)) ++first;
  while (end > first && !in(end - 1)) --end;
  if (first == end) return {0, 0};
  while (first > 0 && in(first - 1)) --first;
  while (end < width && in(end)) ++end;
  return {first, end};
}

// How many pixels of [from, to) apart two samples may be for those between them to stray from
// the map's own by no more than the tolerance: a sample's place u = X / W bends by
// u'' = -2 aw K / W³ (K = ax bw - bx aw, and as much for Y), so the line between two samples
// L pixels apart strays by at most |aw K| L² / (4 W³), W the least weight between them (at
// one end of the span, the weight being linear along it).
int warpRunLength(const WarpLine& l, int from, int to) {
  const double bend = std::abs(l.aw) * std::max(std::abs(l.ax * l.bw - l.bx * l.aw),
                                                std::abs(l.ay * l.bw - l.by * l.aw));
  if (!(bend > 0)) return kWarpLongestRun;
  const double w = std::min(l.weight(from + 0.5), l.weight(to - 0.5));
  const double span = std::sqrt(4 * kWarpTolerance * w * w * w / bend);
  return span < kWarpLongestRun ? std::max(1, static_cast<int>(span)) : kWarpLongestRun;
}

// The runs of [from, to), each stepping evenly from its first sample to the next run's (or, the
// last, to its own last one): every sample the map's own at the ends, and between two of them
// on the line joining them, so a run inside the source between two inside samples stays inside.
void addWarpRuns(const WarpLine& l, int from, int to, bool inside, std::vector<WarpRun>& runs) {
  if (from >= to) return;
  const int length = std::max(1, std::min(warpRunLength(l, from, to), to - from));
  const double perStep = 1.0 / length;
  const auto step = [](std::int64_t d, double per) {
    const double v = static_cast<double>(d) * per;
    return static_cast<std::int64_t>(v < 0 ? v - 0.5 : v + 0.5);
  };
  WarpSample first = warpSample(l, from);
  for (int i = from; i < to;) {
    const int count = std::min(length, to - i);
    // Written in place, field by field: a run built aside and copied in stalls on reading
    // back what was just stored.
    WarpRun& run = runs.emplace_back();
    run.x = i;
    run.count = count;
    run.fx = first.fx;
    run.fy = first.fy;
    run.inside = inside;
    if (i + count < to) {
      const WarpSample next = warpSample(l, i + count);
      run.stepX = step(next.fx - first.fx, perStep);
      run.stepY = step(next.fy - first.fy, perStep);
      first = next;
    } else if (count > 1) {
      const WarpSample last = warpSample(l, to - 1);
      const double per = 1.0 / (count - 1);
      run.stepX = step(last.fx - first.fx, per);
      run.stepY = step(last.fy - first.fy, per);
    }
    i += count;
  }
}

}  // namespace

void warpRuns(const ProjectiveTransform& toSource, const WarpRow& row, std::vector<WarpRun>& runs) {
  runs.clear();
  const auto& m = toSource.m;
  if (!std::all_of(m.begin(), m.end(), [](double v) { return std::isfinite(v); }) ||
      row.width <= 0 || row.ink[2] <= 0 || row.ink[3] <= 0)
    return;
  const double y = row.y + 0.5;
  const WarpLine l{m[0], m[1] * y + m[2], m[3], m[4] * y + m[5], m[6], m[7] * y + m[8]};
  const auto fixed = [](int v) { return std::int64_t{v} * 65536; };
  // A sample touches the ink if any of its four neighbours is in it.
  const WarpBand touching{fixed(row.ink[0] - 1), fixed(row.ink[0] + row.ink[2]),
                          fixed(row.ink[1] - 1), fixed(row.ink[1] + row.ink[3])};
  const WarpBand inside{kWarpMargin, fixed(row.source[0] - 1) - kWarpMargin, kWarpMargin,
                        fixed(row.source[1] - 1) - kWarpMargin};
  const auto [first, end] = warpSpan(l, touching, row.width);
  if (first == end) return;
  auto [innerFirst, innerEnd] = warpSpan(l, inside, row.width);
  innerFirst = std::clamp(innerFirst, first, end);
  innerEnd = std::clamp(innerEnd, innerFirst, end);
  addWarpRuns(l, first, innerFirst, false, runs);
  addWarpRuns(l, innerFirst, innerEnd, true, runs);
  addWarpRuns(l, innerEnd, end, false, runs);
}

}  // namespace ui::backends::internal
