#include "agent/ui/backends/cairo_renderer.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "agent/ui/backends/internal/band_workers.hpp"
#include "agent/ui/backends/internal/cairo_ink.hpp"
#include "agent/ui/backends/internal/cairo_turn.hpp"
#include "agent/ui/backends/internal/cairo_warp.hpp"
#include "agent/ui/backends/internal/pango_direction.hpp"
#include "agent/ui/backends/pango_text_measurer.hpp"
#include "agent/ui/backends/symbols.hpp"

namespace ui::backends {

using internal::finite;
using internal::inkBounds;
using internal::intersects;
using internal::mappedBounds;
using internal::projectedBounds;

namespace {

cairo_matrix_t toCairo(const Transform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

void setTransform(cairo_t* cr, const Transform& t) {
  const cairo_matrix_t m = toCairo(t);
  cairo_set_matrix(cr, &m);
}

void tracePath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const auto& e : path.elements()) {
    switch (e.op) {
      case Path::Op::move:
        cairo_move_to(cr, e.p[0].x, e.p[0].y);
        break;
      case Path::Op::line:
        cairo_line_to(cr, e.p[0].x, e.p[0].y);
        break;
      case Path::Op::quad: {
        double x0 = 0, y0 = 0;
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
        const Point q = e.p[0], end = e.p[1];
        cairo_curve_to(cr, x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0),
                       end.x + 2.0 / 3 * (q.x - end.x), end.y + 2.0 / 3 * (q.y - end.y), end.x,
                       end.y);
        break;
      }
      case Path::Op::cubic:
        cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
        break;
      case Path::Op::close:
        cairo_close_path(cr);
        break;
    }
  }
  cairo_set_fill_rule(cr, path.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void setRGBA(cairo_t* cr, const RGBA& c) {
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

template <class Gradient>
void addStops(cairo_pattern_t* pattern, const Gradient& g) {
  for (const auto& s : g.stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.location, s.color.red, s.color.green, s.color.blue,
                                      s.color.alpha);
}

// An angular gradient as a mesh of thin wedges about its centre, reaching `radius`: each
// wedge shades from the colour at one of its edges to the colour at the other.
cairo_pattern_t* angularPattern(const ResolvedAngular& g, double radius) {
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  constexpr int kWedges = 144;  // 2.5 degrees each: no visible steps between the stops
  const double step = 2 * std::numbers::pi / kWedges;
  const Point c = g.center;
  for (int i = 0; i < kWedges; ++i) {
    const double a0 = g.startAngle + step * i, a1 = a0 + step;
    const Point p0{c.x + radius * std::cos(a0), c.y + radius * std::sin(a0)};
    const Point p1{c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)};
    const double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
    cairo_mesh_pattern_begin_patch(mesh);
    cairo_mesh_pattern_move_to(mesh, c.x, c.y);
    cairo_mesh_pattern_line_to(mesh, p0.x, p0.y);
    cairo_mesh_pattern_curve_to(mesh, p0.x - k * std::sin(a0), p0.y + k * std::cos(a0),
                                p1.x + k * std::sin(a1), p1.y - k * std::cos(a1), p1.x, p1.y);
    cairo_mesh_pattern_line_to(mesh, c.x, c.y);
    // A wedge's colours are sampled inside it, so the gap's hard switch falls on an edge.
    const RGBA from = angularColorAt(g, a0 + step * 1e-3), to = angularColorAt(g, a1 - step * 1e-3);
    const auto corner = [mesh](unsigned n, const RGBA& col) {
      cairo_mesh_pattern_set_corner_color_rgba(mesh, n, col.red, col.green, col.blue, col.alpha);
    };
    corner(0, from);
    corner(1, from);
    corner(2, to);
    corner(3, to);
    cairo_mesh_pattern_end_patch(mesh);
  }
  return mesh;
}

// `bounds` is where the paint must reach, in the current user space (the drawing's box).
void setPaint(cairo_t* cr, const Paint& paint, const Rect& bounds = {}) {
  if (const auto* c = std::get_if<RGBA>(&paint)) {
    setRGBA(cr, *c);
    return;
  }
  cairo_pattern_t* pattern = nullptr;
  if (const auto* l = std::get_if<ResolvedLinear>(&paint)) {
    pattern = cairo_pattern_create_linear(l->start.x, l->start.y, l->end.x, l->end.y);
    addStops(pattern, *l);
  } else if (const auto* e = std::get_if<ResolvedElliptical>(&paint)) {
    // A circle in a space stretched to the frame's proportions.
    pattern = cairo_pattern_create_radial(0, 0, e->startFraction, 0, 0, e->endFraction);
    addStops(pattern, *e);
    const double w = std::max(e->scale.width, 1e-6), h = std::max(e->scale.height, 1e-6);
    cairo_matrix_t m;
    cairo_matrix_init(&m, 1 / w, 0, 0, 1 / h, -e->center.x / w, -e->center.y / h);
    cairo_pattern_set_matrix(pattern, &m);
  } else if (const auto* a = std::get_if<ResolvedAngular>(&paint)) {
    double reach = 1;
    for (const Point p : {bounds.origin(), Point{bounds.maxX(), bounds.y},
                          Point{bounds.x, bounds.maxY()}, Point{bounds.maxX(), bounds.maxY()}})
      reach = std::max(reach, std::hypot(p.x - a->center.x, p.y - a->center.y) + 1);
    pattern = angularPattern(*a, reach);
  } else {
    const auto& r = std::get<ResolvedRadial>(paint);
    pattern = cairo_pattern_create_radial(r.center.x, r.center.y, r.startRadius, r.center.x,
                                          r.center.y, r.endRadius);
    addStops(pattern, r);
  }
  // Past their ends gradients keep their end colours (a mesh has no ends to extend).
  if (cairo_pattern_get_type(pattern) != CAIRO_PATTERN_TYPE_MESH)
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void setStroke(cairo_t* cr, const StrokeStyle& s) {
  cairo_set_line_width(cr, s.lineWidth);
  cairo_set_line_cap(cr, s.lineCap == LineCap::round    ? CAIRO_LINE_CAP_ROUND
                         : s.lineCap == LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                        : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, s.lineJoin == LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                          : s.lineJoin == LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                          : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, s.miterLimit);
  cairo_set_dash(cr, s.dash.data(), static_cast<int>(s.dash.size()), s.dashPhase);
}

// The byte of an ARGB32 pixel (a native 32-bit word) that holds its alpha.
constexpr int kAlphaByte = std::endian::native == std::endian::little ? 3 : 0;

// A shadow's blur is three box passes along rows and three along columns, which come close
// to a Gaussian whose deviation is half the radius. The sums stay whole numbers: each pass
// adds up 2r+1 neighbours without dividing, and one rounding division at the end gives the
// average, so the passes are integer additions (wrapping is harmless: every true sum fits).
template <class Sum>
struct BlurPlanes {
  std::vector<Sum> a, b, sums;
  std::vector<unsigned char> cutMask;  // the blur of a plane with its repeated rows left out
  std::vector<char> sameRow, sameColumn;
  std::vector<unsigned char> bytes, columnDiff;
};

// One box pass down the columns of a plane of `h` rows of `w`: a running sum per column,
// moved down a row at a time, so that whole rows are added and taken away at once.
template <class Sum>
void boxColumns(const Sum* in, Sum* out, int w, int h, int r, std::vector<Sum>& sums) {
  const auto width = static_cast<std::size_t>(w);
  const auto row = [&](const Sum* p, int y) { return p + static_cast<std::size_t>(y) * width; };
  sums.assign(width, 0);
  Sum* sum = sums.data();
  for (int y = 0; y <= std::min(r, h - 1); ++y) {
    const Sum* add = row(in, y);
    for (std::size_t x = 0; x < width; ++x) sum[x] += add[x];
  }
  for (int y = 0; y < h; ++y) {
    std::copy_n(sum, width, out + static_cast<std::size_t>(y) * width);
    if (y - r >= 0) {
      const Sum* drop = row(in, y - r);
      for (std::size_t x = 0; x < width; ++x) sum[x] -= drop[x];
    }
    if (y + r + 1 < h) {
      const Sum* add = row(in, y + r + 1);
      for (std::size_t x = 0; x < width; ++x) sum[x] += add[x];
    }
  }
}

// `in` (h rows of w) turned into `out` (w rows of h), a tile at a time.
template <class Sum>
void transpose(const Sum* in, Sum* out, int w, int h) {
  constexpr int kTile = 32;
  const auto at = [](int row, int column, int width) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(column);
  };
  for (int y0 = 0; y0 < h; y0 += kTile)
    for (int x0 = 0; x0 < w; x0 += kTile)
      for (int y = y0; y < std::min(h, y0 + kTile); ++y)
        for (int x = x0; x < std::min(w, x0 + kTile); ++x) out[at(x, y, h)] = in[at(y, x, w)];
}

// Pixel rectangles: x, y, width, height.
using Box = std::array<int, 4>;

Box intersection(const Box& a, const Box& b) {
  const int x0 = std::max(a[0], b[0]), y0 = std::max(a[1], b[1]);
  const int x1 = std::min(a[0] + a[2], b[0] + b[2]), y1 = std::min(a[1] + a[3], b[1] + b[3]);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool isEmpty(const Box& b) { return b[2] <= 0 || b[3] <= 0; }

// Where an ARGB image surface has pixels that are not clear, in its own pixels.
Box inkedBox(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const auto pixel = [](const unsigned char* row, int x) {
    std::uint32_t px;
    std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return px;
  };
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    std::uint32_t any = 0;
    for (int x = 0; x < w; ++x) any |= pixel(row, x);
    if (any == 0) continue;
    int first = 0, last = w - 1;
    while (pixel(row, first) == 0) ++first;
    while (pixel(row, last) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  if (x1 <= x0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Bytes of an image to blur: one a pixel, `size` bytes apart, rows `stride` bytes apart.
struct Bytes {
  const unsigned char* data;
  int stride;
  int size = 4;
};

// One byte of the pixels of an ARGB image surface (its alpha unless told).
Bytes surfaceBytes(cairo_surface_t* surface, int channel = kAlphaByte) {
  return {cairo_image_surface_get_data(surface) + channel, cairo_image_surface_get_stride(surface)};
}

// The blur of the plane in `planes.a` (h rows of w) into an A8 plane, written `step` bytes
// apart.
template <class Sum>
void blurPlane(BlurPlanes<Sum>& planes, int w, int h, int box, unsigned char* mask, int maskStride,
               int step) {
  planes.b.resize(planes.a.size());
  if (box == 0) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        mask[static_cast<std::ptrdiff_t>(y) * maskStride + x * step] =
            static_cast<unsigned char>(planes.a[static_cast<std::size_t>(y * w + x)]);
    return;
  }
  // Down the columns; then, turned, down what were the rows.
  for (int pass = 0; pass < 3; ++pass) {
    boxColumns(planes.a.data(), planes.b.data(), w, h, box, planes.sums);
    planes.a.swap(planes.b);
  }
  transpose(planes.a.data(), planes.b.data(), w, h);
  planes.a.swap(planes.b);
  for (int pass = 0; pass < 3; ++pass) {
    boxColumns(planes.a.data(), planes.b.data(), h, w, box, planes.sums);
    planes.a.swap(planes.b);
  }
  // Divided by (2r+1)^6 and rounded to the nearest: the divisor is odd, so there are no
  // ties, and for 32-bit sums a product by the inverse is never off by a half.
  std::uint64_t divisor = 1;
  for (int i = 0; i < 6; ++i) divisor *= static_cast<std::uint64_t>(2 * box + 1);
  const double inverse = 1.0 / static_cast<double>(divisor);
  for (int x = 0; x < w; ++x) {
    const Sum* column = planes.a.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(h);
    for (int y = 0; y < h; ++y) {
      const Sum t = column[y];
      auto q = static_cast<std::uint64_t>(static_cast<double>(t) * inverse + 0.5);
      if constexpr (sizeof(Sum) > 4) {
        // Sums this large can come within a rounding error of a half: settle it exactly.
        const std::uint64_t twice = 2 * static_cast<std::uint64_t>(t);
        if (q > 0 && twice < (2 * q - 1) * divisor)
          --q;
        else if (twice >= (2 * q + 1) * divisor)
          ++q;
      }
      mask[static_cast<std::ptrdiff_t>(y) * maskStride + x * step] =
          static_cast<unsigned char>(std::min<std::uint64_t>(q, 255));
    }
  }
}

// Where a plane's rows (or, turned, its columns) may be left out of a blur of three passes of
// `box` and filled in again: the longest run of equal neighbours, less the 3 box rows on each
// side that the blur reaches from either end and one row of the middle that stands for the
// rest. Every row of the middle blurs to what that one does, and the rows left out are
// reached by no other row's blur: the result is exact.
struct PlaneCut {
  int from = 0;  // the first left out
  int count = 0;
  // A row of the full plane as a row of the cut one.
  int kept(int y) const {
    if (y < from) return y;
    if (y < from + count) return from - 1;
    return y - count;
  }
};

// From whether each row is the same as the one before it.
PlaneCut planeCut(const std::vector<char>& sameAsBefore, int box) {
  const int n = static_cast<int>(sameAsBefore.size());
  int best = 0, bestLength = 1;
  for (int start = 0; start < n;) {
    int end = start + 1;
    while (end < n && sameAsBefore[static_cast<std::size_t>(end)]) ++end;
    if (end - start > bestLength) {
      best = start;
      bestLength = end - start;
    }
    start = end;
  }
  const int reach = 3 * box;
  if (bestLength <= 2 * reach + 1) return {};
  return {best + reach + 1, bestLength - (2 * reach + 1)};
}

// The blur of `in` (whose pixels cover `area` of the canvas) over `out`, a part of the
// canvas, into an A8 plane of out's size, written `step` bytes apart (to blur an ARGB layer a
// channel at a time). Pixels outside `area` count as clear. A rounded card's rows and columns
// are mostly the same as their neighbours: those are blurred once each.
template <class Sum>
void blurAlpha(const Bytes& in, const Box& area, const Box& out, int box, unsigned char* mask,
               int maskStride, BlurPlanes<Sum>& planes, int step = 1) {
  const int w = out[2], h = out[3];
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // The plane as bytes first (clear outside `area`): finding its repeated rows and columns
  // reads a quarter of what its sums would be, and only the cut plane needs sums.
  auto& bytes = planes.bytes;
  bytes.assign(n, 0);
  const Box from = intersection(area, out);
  for (int y = from[1]; y < from[1] + from[3]; ++y) {
    const unsigned char* row = in.data + static_cast<std::ptrdiff_t>(y - area[1]) * in.stride;
    unsigned char* to =
        bytes.data() + static_cast<std::size_t>(y - out[1]) * static_cast<std::size_t>(w);
    for (int x = from[0]; x < from[0] + from[2]; ++x) to[x - out[0]] = row[(x - area[0]) * in.size];
  }
  const auto rowOf = [&](int y) {
    return bytes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
  };
  // Which rows and columns are the same as the ones before them, found a row at a time: a
  // column's differences from the one before it gathered without a branch, as the compiler
  // can do many at once (a card's plane is large, and this pass and the one spreading the cut
  // blur back are all of its cost past the cut).
  auto& sameRow = planes.sameRow;
  auto& sameColumn = planes.sameColumn;
  auto& diff = planes.columnDiff;
  sameRow.assign(static_cast<std::size_t>(h), 0);
  diff.assign(static_cast<std::size_t>(w), 0);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = rowOf(y);
    if (y > 0) sameRow[static_cast<std::size_t>(y)] = std::equal(row, row + w, row - w) ? 1 : 0;
    unsigned char* d = diff.data();
    for (int x = 1; x < w; ++x) d[x] |= row[x] ^ row[x - 1];
  }
  sameColumn.resize(static_cast<std::size_t>(w));
  for (std::size_t x = 0; x < sameColumn.size(); ++x) sameColumn[x] = x > 0 && diff[x] == 0 ? 1 : 0;
  const PlaneCut rows = planeCut(sameRow, box);
  const PlaneCut columns = planeCut(sameColumn, box);
  if (rows.count == 0 && columns.count == 0) {
    planes.a.assign(bytes.begin(), bytes.end());
    blurPlane(planes, w, h, box, mask, maskStride, step);
    return;
  }
  // The cut plane, blurred, then spread back over the whole.
  const int cw = w - columns.count, ch = h - rows.count;
  auto& cut = planes.a;
  cut.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
  // Columns before the cut, and from its end on.
  const auto before = static_cast<std::size_t>(columns.from);
  const auto after = static_cast<std::size_t>(w - columns.from - columns.count);
  for (int y = 0, cy = 0; y < h; ++y) {
    if (y >= rows.from && y < rows.from + rows.count) continue;
    Sum* to = cut.data() + static_cast<std::size_t>(cy++) * static_cast<std::size_t>(cw);
    const unsigned char* row = rowOf(y);
    std::copy_n(row, before, to);
    std::copy_n(row + before + static_cast<std::size_t>(columns.count), after, to + before);
  }
  auto& blurred = planes.cutMask;
  blurred.resize(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch));
  blurPlane(planes, cw, ch, box, blurred.data(), cw, 1);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row =
        blurred.data() + static_cast<std::size_t>(rows.kept(y)) * static_cast<std::size_t>(cw);
    unsigned char* to = mask + static_cast<std::ptrdiff_t>(y) * maskStride;
    if (step == 1 && columns.count > 0) {
      // The cut columns all blur to the one before them.
      std::copy_n(row, before, to);
      std::fill_n(to + before, columns.count, row[before - 1]);
      std::copy_n(row + before, after, to + before + static_cast<std::size_t>(columns.count));
      continue;
    }
    for (int x = 0; x < w; ++x) to[x * step] = row[columns.kept(x)];
  }
}

// Nor are items flattened to a line or a point (scaled by 0): Cairo would refuse their
// transform and draw nothing more on the canvas.
bool drawable(const DisplayItem& item, const Rect& visible) {
  const Transform& t = item.transform;
  const double area = t.a * t.d - t.b * t.c;
  if (!(std::isfinite(area) && area != 0)) return false;
  const Rect ink = inkBounds(item);
  return finite(ink) && intersects(ink, visible);
}

bool whole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// Where something starting at `at` (pixels) starts: the whole pixel, and the quarters of one
// past it in `phase` (0 to 3).
int pixelStart(double at, int& phase) {
  double whole = std::floor(at);
  phase = static_cast<int>(std::lround((at - whole) * 4));
  if (phase == 4) {
    whole += 1;
    phase = 0;
  }
  return static_cast<int>(whole);
}

// The pixels `path` covers under `t` when it is a rectangle whose edges fall on pixel
// boundaries: such a clip covers each pixel wholly or not at all.
std::optional<Box> pixelRect(const Path& path, const Transform& t, double scale) {
  const auto& elements = path.elements();
  std::size_t n = elements.size();
  if (n > 0 && elements[n - 1].op == Path::Op::close) --n;
  if ((n != 4 && n != 5) || elements[0].op != Path::Op::move) return std::nullopt;
  std::array<Point, 5> p;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && elements[i].op != Path::Op::line) return std::nullopt;
    const Point q = t.apply(elements[i].p[0]);
    p[i] = {q.x * scale, q.y * scale};
    const auto fits = [](double v) { return std::abs(v) < 1e8 && whole(v); };
    if (!fits(p[i].x) || !fits(p[i].y)) return std::nullopt;
  }
  const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  if (n == 5 && !(same(p[4].x, p[0].x) && same(p[4].y, p[0].y))) return std::nullopt;
  // Edges alternately level and upright, none of them empty.
  bool level = false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Point a = p[i], b = p[(i + 1) % 4];
    const bool flat = same(a.y, b.y), upright = same(a.x, b.x);
    if (flat == upright || (i > 0 && flat == level)) return std::nullopt;
    level = flat;
  }
  const int x0 = static_cast<int>(std::lround(std::min({p[0].x, p[1].x, p[2].x})));
  const int y0 = static_cast<int>(std::lround(std::min({p[0].y, p[1].y, p[2].y})));
  const int x1 = static_cast<int>(std::lround(std::max({p[0].x, p[1].x, p[2].x})));
  const int y1 = static_cast<int>(std::lround(std::max({p[0].y, p[1].y, p[2].y})));
  return Box{x0, y0, x1 - x0, y1 - y0};
}

// How the renderer treats one group of a list.
struct GroupPlan {
  // The canvas pixels the group may change (its shadow's offset aside): what its items
  // draw, widened by the shadows inside it, which spread past their ink.
  Box extent{};
  Box area{};           // what of `extent` its layer needs: where its items draw, inside its clip
  bool shown = true;    // false: nothing it draws reaches the canvas
  bool direct = false;  // opaque, unshadowed and cut by a pixel rectangle at most: no layer
  bool wholeClip = false;  // the clip is a pixel rectangle, already `area`'s edge
  std::size_t end = 0;     // the place of its EndGroup; the list's size when it is left open
  bool isolated = false;   // a group inside it blends other than normally: it needs a layer
  Box ink{};               // where in `area` its items may put ink, generously
  // It holds one solid fill, opaque and shadowed, and nothing else: its shadow is painted from
  // the fill's blurred outline, and the fill straight onto the canvas (so `direct` too).
  bool lone = false;
};

// Whether `item` is a fill of one colour, only moved and stretched, whose shadow's blurred
// outline is of a size worth keeping (a few canvases at most).
bool loneFill(const DisplayItem& item, const Shadow& shadow, double scale, int width, int height) {
  const auto* fill = std::get_if<FillItem>(&item.content);
  if (fill == nullptr || !std::holds_alternative<RGBA>(fill->paint)) return false;
  const Transform& t = item.transform;
  if (t.b != 0 || t.c != 0 || !(t.a > 0) || !(t.d > 0)) return false;
  const Rect b = fill->path.bounds();
  const double reach = 2 * (3 * shadow.radius * scale + 4);
  const double w = b.width * t.a * scale + reach, h = b.height * t.d * scale + reach;
  const double x = scale * (t.a * b.x + t.tx), y = scale * (t.d * b.y + t.ty);
  return std::isfinite(w * h) && std::abs(x) < 1e8 && std::abs(y) < 1e8 &&
         w * h <= 4.0 * width * height;
}

// A rectangle of an A8 plane whose pixels are all wholly covered, found from its middle row
// outwards, one pixel in from its edges; empty when the middle is not covered.
Box coveredCore(const unsigned char* plane, int stride, int w, int h) {
  const auto row = [&](int y) { return plane + static_cast<std::ptrdiff_t>(y) * stride; };
  const int my = h / 2, mx = w / 2;
  if (h < 3 || w < 3 || row(my)[mx] != 255) return {0, 0, 0, 0};
  int x0 = mx, x1 = mx + 1;
  while (x0 > 0 && row(my)[x0 - 1] == 255) --x0;
  while (x1 < w && row(my)[x1] == 255) ++x1;
  const auto whole = [&](int y) {
    return std::all_of(row(y) + x0, row(y) + x1, [](unsigned char c) { return c == 255; });
  };
  int y0 = my, y1 = my + 1;
  while (y0 > 0 && whole(y0 - 1)) --y0;
  while (y1 < h && whole(y1)) ++y1;
  return {x0 + 1, y0 + 1, std::max(0, x1 - x0 - 2), std::max(0, y1 - y0 - 2)};
}

// The same found from the middle column outwards: with coveredCore, the cross that a rounded
// rectangle covers whole, the corners aside.
Box coveredTallCore(const unsigned char* plane, int stride, int w, int h) {
  const auto at = [&](int x, int y) { return plane[static_cast<std::ptrdiff_t>(y) * stride + x]; };
  const int my = h / 2, mx = w / 2;
  if (h < 3 || w < 3 || at(mx, my) != 255) return {0, 0, 0, 0};
  int y0 = my, y1 = my + 1;
  while (y0 > 0 && at(mx, y0 - 1) == 255) --y0;
  while (y1 < h && at(mx, y1) == 255) ++y1;
  // The columns whole in every row of the band: as far out from the middle as each row is
  // whole, the nearest of them, read along the rows (a wide card's plane is large).
  int x0 = 0, x1 = w;
  for (int y = y0; y < y1; ++y) {
    const unsigned char* row = plane + static_cast<std::ptrdiff_t>(y) * stride;
    int left = mx, right = mx + 1;
    while (left > x0 && row[left - 1] == 255) --left;
    while (right < x1 && row[right] == 255) ++right;
    x0 = left;
    x1 = right;
  }
  return {x0 + 1, y0 + 1, std::max(0, x1 - x0 - 2), std::max(0, y1 - y0 - 2)};
}

// The pixels of an A8 plane (w by h) outside the cross its coverage fills whole (coveredCore and,
// across it, coveredTallCore): at most eight rectangles, none overlapping another; the whole
// plane when no part of it is whole.
std::vector<Box> outsideCoveredCross(const unsigned char* plane, int stride, int w, int h) {
  const Box wide = coveredCore(plane, stride, w, h);
  if (isEmpty(wide)) return {{0, 0, w, h}};
  Box tall = coveredTallCore(plane, stride, w, h);
  if (isEmpty(tall) || tall[0] < wide[0] || tall[0] + tall[2] > wide[0] + wide[2] ||
      tall[1] > wide[1] || tall[1] + tall[3] < wide[1] + wide[3])
    tall = wide;
  std::vector<Box> out;
  const auto add = [&](int x0, int y0, int x1, int y1) {
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
  };
  const int tx0 = tall[0], tx1 = tall[0] + tall[2], ty0 = tall[1], ty1 = tall[1] + tall[3];
  const int wx0 = wide[0], wx1 = wide[0] + wide[2], wy0 = wide[1], wy1 = wide[1] + wide[3];
  add(0, 0, w, ty0);  // above and below the tall core, whole rows
  add(0, ty1, w, h);
  for (const auto& [y0, y1] : {std::pair{ty0, wy0}, std::pair{wy1, ty1}}) {
    add(0, y0, tx0, y1);  // beside the tall core, above and below the wide one
    add(tx1, y0, w, y1);
  }
  add(0, wy0, wx0, wy1);  // beside the wide core
  add(wx1, wy0, w, wy1);
  return out;
}

// Whether two outlines are the same within a rounding error (rows laid out at different
// places are moved back to the origin with one).
bool sameOutline(const Path& a, const Path& b) {
  if (a.evenOdd != b.evenOdd || a.elements().size() != b.elements().size()) return false;
  const auto near = [](Point p, Point q) {
    return std::abs(p.x - q.x) < 1e-6 && std::abs(p.y - q.y) < 1e-6;
  };
  for (std::size_t i = 0; i < a.elements().size(); ++i) {
    const auto &e = a.elements()[i], &f = b.elements()[i];
    if (e.op != f.op || !near(e.p[0], f.p[0]) || !near(e.p[1], f.p[1]) || !near(e.p[2], f.p[2]))
      return false;
  }
  return true;
}

// Whether compositing `group` changes what is below it beyond where the group has ink
// (keeping only where it has ink clears the rest).
bool unbounded(const BeginGroup& group) { return group.blendMode == BlendMode::destinationIn; }

// The plan of each group that opens in `list`, by its place in the list.
std::vector<GroupPlan> planGroups(const DisplayList& list, double scale, int width, int height) {
  std::vector<GroupPlan> out(list.size());
  struct Open {
    std::size_t at;
    std::optional<Rect> ink;
    double spread = 0;
    double nested = 0;  // the widest spread of the shadows inside it
    bool isolate = false;
    const ProjectiveTransform* projection = nullptr;  // where its pixels are carried
  };
  std::vector<Open> open;
  // The pixels a rectangle of points touches, kept to a range that fits the arithmetic.
  const auto pixels = [&](const Rect& r) {
    const auto at = [](double px) { return static_cast<int>(std::clamp(px, -1e8, 1e8)); };
    const int x0 = at(std::floor(r.x * scale)), y0 = at(std::floor(r.y * scale));
    return Box{x0, y0, at(std::ceil(r.maxX() * scale)) - x0, at(std::ceil(r.maxY() * scale)) - y0};
  };
  auto close = [&](const Open& o, std::size_t end) {
    GroupPlan& plan = out[o.at];
    plan.end = end;
    plan.isolated = o.isolate;
    if (!o.ink) {
      plan.extent = plan.area = {0, 0, 1, 1};
      plan.shown = false;
      return;
    }
    const Rect r = o.ink->insetBy(-o.spread - 2, -o.spread - 2);
    const int x0 = std::clamp(static_cast<int>(std::floor(r.x * scale)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(r.y * scale)), 0, height - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(r.maxX() * scale)), x0 + 1, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(r.maxY() * scale)), y0 + 1, height);
    plan.extent = {x0, y0, x1 - x0, y1 - y0};
    // The layer holds what the items draw; the group's own shadow falls beside it.
    plan.area = intersection(plan.extent, pixels(o.ink->insetBy(-o.nested - 2, -o.nested - 2)));
    plan.ink = pixels(o.ink->insetBy(-1, -1));
    // Wholly off the canvas (rows scrolled away): every item in it would be skipped.
    plan.shown =
        r.maxX() * scale > 0 && r.x * scale < width && r.maxY() * scale > 0 && r.y * scale < height;
  };
  auto widen = [&](const Rect& r, double spread) {
    if (!finite(r)) return;  // not drawn
    for (Open& o : open) {
      o.ink = o.ink ? o.ink->unionWith(r) : r;
      o.spread = std::max(o.spread, spread);
    }
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (const auto* g = std::get_if<BeginGroup>(&list[i].content)) {
      const double spread = internal::groupSpread(*g);
      for (Open& o : open) {
        o.spread = std::max(o.spread, spread);
        o.nested = std::max(o.nested, spread);
        o.isolate = o.isolate || g->blendMode != BlendMode::normal;
      }
      open.push_back(
          {i, std::nullopt, spread, 0, false, g->projection ? &*g->projection : nullptr});
    } else if (std::holds_alternative<EndGroup>(list[i].content)) {
      if (open.empty()) continue;
      const Open done = open.back();
      open.pop_back();
      close(done, i);
      if (done.ink) {
        const Rect spread = done.ink->insetBy(-done.spread, -done.spread);
        widen(done.projection ? projectedBounds(*done.projection, spread) : spread, 0);
      }
    } else if (!open.empty()) {
      widen(inkBounds(list[i]), 0);
    }
  }
  for (const Open& o : open) close(o, list.size());

  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* g = std::get_if<BeginGroup>(&list[i].content);
    if (g == nullptr) continue;
    GroupPlan& plan = out[i];
    if (g->clip) {
      // Nothing outside the clip's box survives it, so the layer need not hold it.
      if (const auto rect = pixelRect(*g->clip, list[i].transform, scale)) {
        plan.area = intersection(plan.area, *rect);
        plan.wholeClip = true;
      } else if (const Rect bounds = mappedBounds(list[i].transform, g->clip->bounds());
                 finite(bounds)) {
        const Box b = pixels(bounds);
        plan.area = intersection(plan.area, {b[0] - 1, b[1] - 1, b[2] + 2, b[3] + 2});
      }
    }
    // Nothing it draws lands on the canvas (what would be its shadow included: a shadow
    // is cast by what is drawn).
    if (isEmpty(plan.area)) plan.shown = false;
    plan.ink = intersection(plan.ink, plan.area);
    const bool shadowed = g->shadow && g->shadow->color.alpha > 0;
    const bool plain = g->opacity >= 1 && !plan.isolated && g->blendMode == BlendMode::normal &&
                       !g->adjust && !(g->blur > 0) && !g->keepsPixels;
    plan.direct = !shadowed && plain && (!g->clip || plan.wholeClip);
    plan.lone = shadowed && plain && !g->clip && plan.end == i + 2 &&
                loneFill(list[i + 1], *g->shadow, scale, width, height);
    plan.direct = plan.direct || plan.lone;
    // A group turned in depth is drawn flat into its layer, which is then warped.
    if (g->projection) plan.direct = plan.lone = false;
  }
  return out;
}

cairo_operator_t operatorFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::normal:
      return CAIRO_OPERATOR_OVER;
    case BlendMode::multiply:
      return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::screen:
      return CAIRO_OPERATOR_SCREEN;
    case BlendMode::plusLighter:
      return CAIRO_OPERATOR_ADD;
    case BlendMode::sourceAtop:
      return CAIRO_OPERATOR_ATOP;
    case BlendMode::destinationOut:
      return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::destinationIn:
      return CAIRO_OPERATOR_DEST_IN;
  }
  return CAIRO_OPERATOR_OVER;
}

// Saturation and brightness on premultiplied ARGB pixels: both are affine in the colour,
// so they are worked on premultiplied values directly, brightness scaled by the alpha.
void adjustPixels(cairo_surface_t* surface, const ColorAdjust& adjust) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const double s = adjust.saturation, b = adjust.brightness;
  for (int y = 0; y < h; ++y) {
    auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      std::uint32_t px;
      std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
      const double a = static_cast<double>(px >> 24);
      if (a == 0) continue;
      const double r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, bl = px & 0xFF;
      const double grey = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
      const auto channel = [&](double c) {
        return static_cast<std::uint32_t>(
            std::lround(std::clamp(grey + s * (c - grey) + b * a, 0.0, a)));
      };
      px = (px & 0xFF000000u) | channel(r) << 16 | channel(g) << 8 | channel(bl);
      std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &px, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
}

// A fill or a stroke, drawn on `cr` as the list says: the one way either is drawn, on the
// frame's own context or on a band's.
void drawShape(cairo_t* cr, const DisplayItem& item) {
  if (const auto* fill = std::get_if<FillItem>(&item.content)) {
    setTransform(cr, item.transform);
    tracePath(cr, fill->path);
    setPaint(cr, fill->paint, fill->path.bounds());
    cairo_fill(cr);
  } else if (const auto* stroke = std::get_if<StrokeItem>(&item.content)) {
    setTransform(cr, item.transform);
    tracePath(cr, stroke->path);
    const double w = stroke->style.lineWidth * std::max(1.0, stroke->style.miterLimit / 2);
    setPaint(cr, stroke->paint, stroke->path.bounds().insetBy(-w, -w));
    setStroke(cr, stroke->style);
    cairo_stroke(cr);
  }
}

// Whether a fill or stroke draws the same pixels on a band of the target as on all of it:
// its paint is worked out pixel by pixel where it lands (a colour or a gradient pixman
// computes), not drawn into a picture of the whole shape first (an angular gradient's mesh).
bool bandable(const DisplayItem& item) {
  const Paint* paint = nullptr;
  if (const auto* fill = std::get_if<FillItem>(&item.content)) paint = &fill->paint;
  if (const auto* stroke = std::get_if<StrokeItem>(&item.content)) paint = &stroke->paint;
  return paint && !std::holds_alternative<ResolvedAngular>(*paint);
}

// Opaque stamps composited straight onto the image Cairo draws on, as pixman would composite
// them for Cairo (over, inside a clip of whole pixels; at a whole pixel, or turned and
// resampled: cairo_turn.hpp), without its drawing state's work for each one: a meadow is
// hundreds of stamps a frame. The fills and strokes among them join the run.
// Usable only where the target is an image and its clip whole pixel rectangles.
//
// A run is kept until it ends (Cairo draws on the target otherwise again), then drawn in bands
// of rows, each band on a thread of its own, every item of the run in its order within it: a
// pixel is changed by the same items in the same order as drawn in one go, so the bands' seams
// never show (a fill on a band's context covers a pixel as it does on the whole target's).
class DirectStamps {
 public:
  // `cr` is left drawing in canvas pixels (its matrix the identity scaled by 1 / `scale`).
  DirectStamps(cairo_t* cr, double scale, internal::BandWorkers& workers)
      : workers_(workers), scale_(scale) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
      return;
    double sx = 0, sy = 0, ox = 0, oy = 0;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (sx != scale || sy != scale || !whole(ox) || !whole(oy) || std::abs(ox) > 1e8 ||
        std::abs(oy) > 1e8)
      return;
    offsetX_ = static_cast<int>(std::lround(ox));
    offsetY_ = static_cast<int>(std::lround(oy));
    width_ = cairo_image_surface_get_width(target);
    height_ = cairo_image_surface_get_height(target);
    operator_ = cairo_get_operator(cr);
    antialias_ = cairo_get_antialias(cr);
    tolerance_ = cairo_get_tolerance(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, 1 / scale, 1 / scale);
    // The clip as rectangles, within the target (Cairo gives none for a target without one).
    cairo_save(cr);
    cairo_rectangle(cr, -offsetX_, -offsetY_, width_, height_);
    cairo_clip(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool wholePixels = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; wholePixels && i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      wholePixels = whole(r.x) && whole(r.y) && whole(r.width) && whole(r.height);
      if (wholePixels)
        clip_.push_back({static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                         static_cast<int>(std::lround(r.width)),
                         static_cast<int>(std::lround(r.height))});
    }
    cairo_rectangle_list_destroy(list);
    if (!wholePixels) return;
    cairo_surface_flush(target);
    data_ = cairo_image_surface_get_data(target);
    stride_ = cairo_image_surface_get_stride(target);
    target_ = data_ ? target : nullptr;
  }
  ~DirectStamps() { finish(); }
  DirectStamps(const DirectStamps&) = delete;
  DirectStamps& operator=(const DirectStamps&) = delete;

  bool usable() const { return target_ != nullptr; }

  // `raster` turned and stretched onto the canvas pixels of `paint`: `toRaster` takes a canvas
  // pixel's centre to the raster's pixels, and each pixel is the blend of the four raster
  // pixels nearest to where it lands (cairo_turn.hpp), composited over. Only the pixels whose
  // four lie by the raster's ink (`ink`) are visited, so a plant's clear corners cost little.
  void turn(cairo_surface_t* raster, const Box& ink, const Transform& toRaster, const Box& paint) {
    const double most = 1e9;
    if (!(std::abs(toRaster.a) < most && std::abs(toRaster.b) < most) || isEmpty(ink)) return;
    cairo_surface_flush(raster);
    add({.kind = Job::Kind::turn,
         .reach = paint,
         .raster = {cairo_image_surface_get_data(raster), cairo_image_surface_get_stride(raster),
                    cairo_image_surface_get_width(raster), cairo_image_surface_get_height(raster)},
         .box = ink,
         .toRaster = toRaster});
  }

  // `raster`'s pixels of `box` (its own) with its top-left pixel at canvas pixel (x, y).
  void stamp(cairo_surface_t* raster, int x, int y, const Box& box) {
    cairo_surface_flush(raster);
    add({.kind = Job::Kind::stamp,
         .reach = {x + box[0], y + box[1], box[2], box[3]},
         .raster = {cairo_image_surface_get_data(raster), cairo_image_surface_get_stride(raster),
                    cairo_image_surface_get_width(raster), cairo_image_surface_get_height(raster)},
         .box = box,
         .x = x,
         .y = y});
  }

  // The same faded by `opacity` (below 1), as Cairo paints a picture with an opacity: drawn by
  // Cairo in the run's turn.
  void fade(cairo_surface_t* raster, int x, int y, const Box& box, double opacity) {
    cairo_surface_flush(raster);
    double sx = 1, sy = 1, ox = 0, oy = 0;
    cairo_surface_get_device_scale(raster, &sx, &sy);
    cairo_surface_get_device_offset(raster, &ox, &oy);
    add({.kind = Job::Kind::fade,
         .reach = {x + box[0], y + box[1], box[2], box[3]},
         .raster = {cairo_image_surface_get_data(raster), cairo_image_surface_get_stride(raster),
                    cairo_image_surface_get_width(raster), cairo_image_surface_get_height(raster)},
         .box = box,
         .rasterDevice = {sx, 0, 0, sy, ox, oy},
         .x = x,
         .y = y,
         .opacity = opacity});
  }

  // A fill or stroke the run draws in its turn (bandable()); `item` lives until the run ends.
  void shape(const DisplayItem& item) {
    const Rect ink = inkBounds(item);
    const auto at = [](double px) { return static_cast<int>(std::clamp(px, -1e8, 1e8)); };
    const int left = at(std::floor(ink.x * scale_) - 1), top = at(std::floor(ink.y * scale_) - 1);
    add({.kind = Job::Kind::shape,
         .reach = {left, top, at(std::ceil(ink.maxX() * scale_) + 1) - left,
                   at(std::ceil(ink.maxY() * scale_) + 1) - top},
         .item = &item});
  }

  // Draws the run: in bands on the workers' threads when it is large enough to gain by it.
  void finish() {
    if (jobs_.empty()) return;
    const std::vector<Box> bands = cutIntoBands();
    workers_.run(static_cast<int>(bands.size()),
                 [&](int band) { drawBand(bands[static_cast<std::size_t>(band)]); });
    jobs_.clear();
    cairo_surface_mark_dirty(target_);
  }

 private:
  struct Job {
    enum class Kind : unsigned char { turn, stamp, fade, shape } kind = Kind::stamp;
    Box reach{};  // the canvas pixels it may change
    internal::TurnedRaster raster{};
    Box box{};                 // turn: the raster's ink; stamp and fade: its pixels stamped
    Transform toRaster{};      // turn: from a canvas pixel's centre to the raster's pixels
    Transform rasterDevice{};  // fade: the raster's device scale (a, d) and offset (tx, ty)
    int x = 0, y = 0;
    double opacity = 1;
    const DisplayItem* item = nullptr;
  };

  // What a job costs, in quarters of a nanosecond or so (measured on a meadow's jobs): by the
  // pixel it may change, and once. A turned pixel is resampled from four; a stamped one mostly
  // clear; Cairo's shapes and faded stamps cost most in setting up.
  struct Cost {
    std::int64_t perPixel = 1, once = 0;
  };
  static Cost costOf(Job::Kind kind) {
    switch (kind) {
      case Job::Kind::turn:
        return {6, 200};
      case Job::Kind::stamp:
        return {1, 100};
      case Job::Kind::fade:
        return {4, 8000};
      case Job::Kind::shape:
        return {2, 20000};
    }
    return {};
  }
  // No band is cut for less work than this (some 50 microseconds): handing it to a thread
  // would cost more than it spares.
  static constexpr std::int64_t kLeastBandWork = 200000;

  void add(Job job) {
    job.reach = intersection(job.reach, {-offsetX_, -offsetY_, width_, height_});
    if (isEmpty(job.reach)) return;
    for (const Box& c : clip_)
      if (!isEmpty(intersection(job.reach, c))) {
        jobs_.push_back(job);
        return;
      }
  }

  // Bands of the target's rows holding about the same work each, as many as the work is worth
  // and twice as many as the workers have threads (a thread done early takes another, and the
  // work is only guessed); at least one. Bands of rows, not of columns: a turned row is drawn
  // whole by one thread, and its pixels lie side by side in memory.
  std::vector<Box> cutIntoBands() const {
    const Box all{-offsetX_, -offsetY_, width_, height_};
    const int top = all[1], rows = all[3];
    // The work on each row, as changes from the row above.
    std::vector<std::int64_t> change(static_cast<std::size_t>(rows) + 1, 0);
    std::int64_t total = 0;
    for (const Job& j : jobs_) {
      const Box r = intersection(j.reach, all);
      const Cost cost = costOf(j.kind);
      const std::int64_t perRow = cost.perPixel * r[2] + cost.once / std::max(1, r[3]);
      change[static_cast<std::size_t>(r[1] - top)] += perRow;
      change[static_cast<std::size_t>(r[1] + r[3] - top)] -= perRow;
      total += perRow * r[3];
    }
    const auto count = static_cast<int>(
        std::clamp<std::int64_t>(total / kLeastBandWork, 1, 2 * workers_.threads()));
    std::vector<Box> bands;
    std::int64_t work = 0, perRow = 0;
    int from = top;
    for (int y = top; y < top + rows; ++y) {
      perRow += change[static_cast<std::size_t>(y - top)];
      work += perRow;
      const auto cut = static_cast<std::int64_t>(bands.size()) + 1;
      if (y + 1 == top + rows || (cut < count && work * count >= total * cut)) {
        bands.push_back({all[0], from, all[2], y + 1 - from});
        from = y + 1;
      }
    }
    return bands;
  }

  // Every job of the run on the rows of `band`, in order.
  void drawBand(const Box& band) const {
    std::vector<Box> clip;
    for (const Box& c : clip_)
      if (const Box cut = intersection(c, band); !isEmpty(cut)) clip.push_back(cut);
    if (clip.empty()) return;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool stamped = false;  // since Cairo last drew on the band
    for (const Job& j : jobs_) {
      if (isEmpty(intersection(j.reach, band))) continue;
      if (j.kind == Job::Kind::shape || j.kind == Job::Kind::fade) {
        if (!cr) cr = bandContext(band, clip, surface);
        if (stamped) cairo_surface_mark_dirty(surface);
        stamped = false;
        if (j.kind == Job::Kind::shape) {
          drawShape(cr, *j.item);
        } else {
          drawFaded(cr, j);
        }
        continue;
      }
      if (surface && !stamped) cairo_surface_flush(surface);
      stamped = true;
      if (j.kind == Job::Kind::turn) {
        drawTurned(j, clip);
      } else {
        drawStamp(j, clip);
      }
    }
    if (cr) {
      cairo_destroy(cr);
      cairo_surface_finish(surface);
      cairo_surface_destroy(surface);
    }
  }

  // A context drawing on the band's rows of the target alone, as the run's own did: the same
  // device scale and whole-pixel offset, the band's part of its clip, its operator,
  // antialiasing and tolerance.
  cairo_t* bandContext(const Box& band, const std::vector<Box>& clip,
                       cairo_surface_t*& surface) const {
    surface = cairo_image_surface_create_for_data(rowAt(band[0], band[1]), CAIRO_FORMAT_ARGB32,
                                                  band[2], band[3], stride_);
    cairo_surface_set_device_scale(surface, scale_, scale_);
    cairo_surface_set_device_offset(surface, -band[0], -band[1]);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 1 / scale_, 1 / scale_);
    for (const Box& c : clip) cairo_rectangle(cr, c[0], c[1], c[2], c[3]);
    cairo_clip(cr);
    cairo_set_operator(cr, operator_);
    cairo_set_antialias(cr, antialias_);
    cairo_set_tolerance(cr, tolerance_);
    return cr;
  }

  // A faded stamp, painted as drawSprites paints one: from a surface of this thread's own on
  // the raster's pixels (Cairo sets a source's filter and extend on its pixman image, which
  // threads must not share).
  void drawFaded(cairo_t* cr, const Job& j) const {
    const auto* r = &j.raster;
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(r->pixels), CAIRO_FORMAT_ARGB32, r->width, r->height, r->stride);
    cairo_surface_set_device_scale(source, j.rasterDevice.a, j.rasterDevice.d);
    cairo_surface_set_device_offset(source, j.rasterDevice.tx, j.rasterDevice.ty);
    cairo_identity_matrix(cr);
    cairo_scale(cr, 1 / scale_, 1 / scale_);
    cairo_set_source_surface(cr, source, j.x, j.y);
    cairo_rectangle(cr, j.x + j.box[0], j.y + j.box[1], j.box[2], j.box[3]);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, j.opacity);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);  // lets go of the source before it is destroyed
    cairo_surface_finish(source);
    cairo_surface_destroy(source);
  }

  unsigned char* rowAt(int x, int y) const {
    return data_ + static_cast<std::ptrdiff_t>(y + offsetY_) * stride_ +
           static_cast<std::ptrdiff_t>(x + offsetX_) * 4;
  }

  void drawTurned(const Job& j, const std::vector<Box>& clip) const {
    const auto fixed = [](double v) { return std::llround(v * 65536); };
    const double most = 1e9;
    const std::int64_t stepX = fixed(j.toRaster.a), stepY = fixed(j.toRaster.b);
    for (const Box& c : clip) {
      const Box cut = intersection(j.reach, c);
      if (isEmpty(cut)) continue;
      for (int y = cut[1]; y < cut[1] + cut[3]; ++y) {
        const Point start = j.toRaster.apply({cut[0] + 0.5, y + 0.5});
        if (!(std::abs(start.x) < most && std::abs(start.y) < most)) continue;
        internal::turnRow(kernel_, j.raster, j.box,
                          {.fx = fixed(start.x) - 0x8000,
                           .fy = fixed(start.y) - 0x8000,
                           .stepX = stepX,
                           .stepY = stepY,
                           .count = cut[2]},
                          rowAt(cut[0], y));
      }
    }
  }

  void drawStamp(const Job& j, const std::vector<Box>& clip) const {
    for (const Box& c : clip) {
      const Box cut = intersection(j.reach, c);
      if (isEmpty(cut)) continue;
      for (int row = cut[1]; row < cut[1] + cut[3]; ++row)
        internal::overRow(kernel_,
                          j.raster.pixels +
                              static_cast<std::ptrdiff_t>(row - j.y) * j.raster.stride +
                              std::ptrdiff_t{cut[0] - j.x} * 4,
                          cut[2], rowAt(cut[0], row));
    }
  }

  internal::BandWorkers& workers_;
  double scale_ = 1;
  cairo_surface_t* target_ = nullptr;
  unsigned char* data_ = nullptr;  // the target's pixels
  int stride_ = 0, width_ = 0, height_ = 0;
  int offsetX_ = 0, offsetY_ = 0;
  cairo_operator_t operator_ = CAIRO_OPERATOR_OVER;
  cairo_antialias_t antialias_ = CAIRO_ANTIALIAS_DEFAULT;
  double tolerance_ = 0.1;
  std::vector<Box> clip_;  // canvas pixels
  std::vector<Job> jobs_;  // the run so far
  internal::TurnKernel kernel_ = internal::fastestTurnKernel();
};

}  // namespace

struct CairoRenderer::Scratch {
  std::vector<std::vector<unsigned char>> layers;  // by depth
  BlurPlanes<std::uint32_t> narrow;
  BlurPlanes<std::uint64_t> wide;
  // Colour-adjusted layers of the last frames, by what their groups drew and where: a
  // group that draws the same again takes its pixels from here.
  struct Adjusted {
    DisplayList items;  // the group's BeginGroup to before its EndGroup
    Box area{};
    double scale = 1;
    std::vector<unsigned char> pixels;
    bool used = false;
  };
  std::vector<Adjusted> adjusted;
  static constexpr std::size_t kMostAdjusted = 16;

  // The blurred outlines of lone fills (GroupPlan::lone), by the outline's shape, where it
  // starts within a pixel (in quarters of one: a shadow may move by an eighth of a pixel),
  // its colour's opacity and the blur: a list's rows of one size share one.
  struct ShadowMask {
    Path outline;  // moved to start at the origin
    double a = 1, d = 1, alpha = 1, scale = 1;
    int box = 0, phaseX = 0, phaseY = 0;
    Box plane{};  // its pixels, from the pixel where the outline starts
    // Where the outline covers every pixel whole (a pixel in from its edges, as the fill may
    // lie an eighth of a pixel away): an opaque fill hides its shadow there.
    Box core{};
    // The part of the covered cross that reaches above and below `core` (within its width).
    Box tallCore{};
    int stride = 0;
    std::vector<unsigned char> pixels;
    bool used = false;
  };
  std::vector<ShadowMask> masks;
  std::vector<unsigned char> coverage;  // an outline's drawn pixels, before the blur
  static constexpr std::size_t kMostMasks = 64;

  // The blurred alpha of shadowed layers of the last frames, by the layer's alpha and where
  // the blur is wanted about it (a panel drawn again casts the same shadow wherever it is).
  struct LayerShadow {
    int box = 0;
    int width = 0, height = 0;  // the layer's
    Box out{};                  // the blurred part, from the layer's top-left pixel
    std::vector<unsigned char> alpha;
    int stride = 0;
    std::vector<unsigned char> pixels;
    bool used = false;
  };
  std::vector<LayerShadow> layerShadows;
  std::vector<unsigned char> alphaProbe;  // this layer's alpha, to look for it among them
  static constexpr std::size_t kMostLayerShadows = 16;

  // The coverage of groups' clips over their layers, by the clip, its place and the layer's,
  // with the pixels outside the cross a clip covers whole: all that cutting a layer to its
  // clip changes (a card's rounded clip cuts only its corners and edges).
  struct ClipReach {
    Path clip;
    Transform transform;
    Box area{};
    double scale = 1;
    bool antialiased = true;
    std::vector<Box> outside;             // the layer's pixels
    std::vector<unsigned char> coverage;  // the clip's, over the layer's pixels
    int stride = 0;
    bool used = false;
  };
  std::vector<ClipReach> clipReaches;
  static constexpr std::size_t kMostClipReaches = 16;
  static constexpr std::size_t kMostKeptClipBytes = std::size_t{4} << 20;

  // Lines of text shaped for the last frames, by their text: a line drawn again in the same
  // font, styling and runs is not shaped again.
  struct ShapedLine {
    Font font;
    TextStyling styling;
    std::vector<TextRun> runs;
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{nullptr, &g_object_unref};
    bool used = false;
  };
  std::unordered_map<std::string, std::vector<ShapedLine>> lines;
  std::size_t lineCount = 0;
  static constexpr std::size_t kMostLines = 2048;
  std::vector<std::unique_ptr<PangoLayout, decltype(&g_object_unref)>> spent;  // this frame's

  // What the text context was last matched to: the scale and turn of the drawing (not where
  // it is moved to) and the target surface's font options. Matching it again to the same
  // would tell every shaped line that the context changed, and each would be laid out anew.
  struct TextContext {
    bool matched = false;
    double xx = 1, yx = 0, xy = 0, yy = 1;
    std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> surfaceOptions{
        cairo_font_options_create(), &cairo_font_options_destroy};
    std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> seen{
        cairo_font_options_create(), &cairo_font_options_destroy};
  };
  TextContext textContext;

  // Lets go of what no group or line of this frame used.
  void endFrame() {
    std::erase_if(adjusted, [](const Adjusted& a) { return !a.used; });
    for (auto& a : adjusted) a.used = false;
    std::erase_if(masks, [](const ShadowMask& m) { return !m.used; });
    for (auto& m : masks) m.used = false;
    std::erase_if(layerShadows, [](const LayerShadow& m) { return !m.used; });
    for (auto& m : layerShadows) m.used = false;
    std::erase_if(clipReaches, [](const ClipReach& c) { return !c.used; });
    for (auto& c : clipReaches) c.used = false;
    spent.clear();
    lineCount = 0;
    for (auto it = lines.begin(); it != lines.end();) {
      std::erase_if(it->second, [](const ShapedLine& l) { return !l.used; });
      for (auto& l : it->second) l.used = false;
      lineCount += it->second.size();
      it = it->second.empty() ? lines.erase(it) : std::next(it);
    }
  }

  Adjusted* findAdjusted(const DisplayList& list, std::size_t begin, const GroupPlan& plan,
                         double scale) {
    const std::size_t end = std::min(plan.end, list.size());
    for (auto& a : adjusted) {
      if (a.area != plan.area || a.scale != scale || a.items.size() != end - begin) continue;
      bool same = true;
      for (std::size_t i = 0; same && i < a.items.size(); ++i)
        same = a.items[i].drawsLike(list[begin + i]);
      if (same) return &a;
    }
    return nullptr;
  }
};

// Which pixels of a picture a sprite shows: the picture drawn at the sprite's size in pixels
// (in 64ths of one), and, where the sprite's transform only moves and stretches it, at the
// quarter of a pixel it starts at, so that it is stamped at a whole pixel without resampling.
// A turned sprite's raster starts at a whole pixel and is resampled where it is stamped.
struct SpriteRasterKey {
  const DisplayList* items = nullptr;
  std::int64_t width = 0, height = 0;  // 64ths of a pixel
  int phaseX = 0, phaseY = 0;          // quarters of a pixel
  bool aligned = false;
  friend bool operator==(const SpriteRasterKey&, const SpriteRasterKey&) = default;
};

struct SpriteRasterHash {
  std::size_t operator()(const SpriteRasterKey& k) const {
    std::size_t h = std::hash<const void*>{}(k.items);
    for (const std::int64_t v :
         {k.width, k.height, std::int64_t{k.phaseX * 8 + k.phaseY * 2 + (k.aligned ? 1 : 0)}})
      h = h * 1099511628211ULL ^ std::hash<std::int64_t>{}(v);
    return h;
  }
};

// A sprites' picture in pixels, kept from frame to frame while it is shown at that size.
struct CairoRenderer::PictureRaster {
  std::shared_ptr<const DisplayList> items;
  std::unique_ptr<RenderedImage> image;
  double width = 0, height = 0;  // pixels the picture covers, from the raster's quarter pixel
  Box ink{};                     // the raster's pixels that are not clear: all a stamp changes
  bool used = false;
  int idle = 0;  // frames since one last showed it
};

struct CairoRenderer::PictureRasters {
  std::unordered_map<SpriteRasterKey, PictureRaster, SpriteRasterHash> byKey;
  // Past this many rasters a frame, the sprites left share one raster per picture, as large
  // as the largest of them, resampled to each (a field of sprites of ever new sizes).
  static constexpr std::size_t kMostRasters = 512;
  // So do all the sprites of an item of more than this many (a field of thousands, drawn
  // into a layer that keeps its pixels): looking up a raster of its own for each would cost
  // more than it saves.
  static constexpr std::size_t kMostExactSprites = 4096;
  // A raster no sprite showed is kept for a few frames: stamps moving under a lens or a
  // window's edge come back to the sizes and quarter pixels they left.
  static constexpr int kIdleFrames = 8;
  static constexpr std::size_t kMostKept = 2048;
  void endFrame() {
    const int longest = byKey.size() > kMostKept ? 0 : kIdleFrames;
    for (auto it = byKey.begin(); it != byKey.end();) {
      PictureRaster& r = it->second;
      r.idle = r.used ? 0 : r.idle + 1;
      r.used = false;
      it = r.idle > longest ? byKey.erase(it) : std::next(it);
    }
  }
};

// A stack of surfaces: the image at the bottom, one more per open group that needs a layer of
// its own. A group that needs none draws on the layer below, clipped to what its layer
// would have held.
struct CairoRenderer::Canvas {
  struct Layer {
    cairo_surface_t* surface = nullptr;  // none: the group draws on the layer below
    cairo_t* cr = nullptr;
    const BeginGroup* group = nullptr;
    Transform transform;
    const GroupPlan* plan = nullptr;
    std::size_t begin = 0;  // the place of its BeginGroup
    bool reused = false;    // its pixels came adjusted from the scratch's keeping
  };
  std::vector<Layer> layers;
  Scratch* scratch = nullptr;
  const DisplayList* list = nullptr;
  int depth = 0;  // layers with a surface of their own, the image aside
  int pixelWidth = 0, pixelHeight = 0;
  double scale = 1;
  std::vector<GroupPlan> plans;  // of the groups, by their place in the list
  std::size_t current = 0;       // the place of the item being drawn
  // Where the frame is drawn again over an earlier one (points); none: everywhere.
  std::vector<Rect> areas;
  // Stamps straight onto the top layer's pixels, kept from one item of sprites to the next (a
  // meadow is hundreds of them) with the fills and strokes among them: ended (and drawn)
  // before Cairo draws otherwise again.
  std::optional<DirectStamps> stamps;
  internal::BandWorkers* workers = nullptr;  // the threads that draw the stamps' bands
  DirectStamps& startStamps() {
    if (!stamps) stamps.emplace(cr(), scale, *workers);
    return *stamps;
  }
  void endStamps() {
    if (stamps) stamps->finish();
    stamps.reset();
  }
  // Whether the fills and strokes from the list's item `at` on lead up to sprites (a meadow's
  // hills before its plants), so that a run of stamps may start with them.
  bool stampsFollow(std::size_t at) {
    if (at < noStampsBefore) return false;
    std::size_t next = at + 1;
    while (next < list->size() && bandable((*list)[next])) ++next;
    if (next < list->size() && std::holds_alternative<SpriteItem>((*list)[next].content))
      return true;
    noStampsBefore = next;
    return false;
  }
  std::size_t noStampsBefore = 0;  // items before it lead up to none

  // Whether every item counts, wherever it draws: the whole canvas is drawn, or a layer is
  // open whose shadow, blur or turn carries what lies outside the areas into them.
  bool everywhere() const {
    if (areas.empty()) return true;
    for (std::size_t i = 1; i < layers.size(); ++i) {
      const BeginGroup* g = layers[i].group;
      if (g && (internal::groupSpread(*g) > 0 || g->projection)) return true;
    }
    return false;
  }
  bool inAreas(const Rect& ink) const {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const Rect& a) { return intersects(ink, a); });
  }
  // Whether a group may change the areas drawn: by its extent, its shadow's offset with it. A
  // turned group's pixels land elsewhere, and one keeping only where it has ink clears the
  // rest: both always count.
  bool groupReaches(const BeginGroup& group, const GroupPlan& plan) const {
    if (everywhere() || group.projection || unbounded(group)) return true;
    const double dx = group.shadow ? std::abs(group.shadow->x) : 0;
    const double dy = group.shadow ? std::abs(group.shadow->y) : 0;
    const Box& e = plan.extent;
    return inAreas(
        {e[0] / scale - dx, e[1] / scale - dy, e[2] / scale + 2 * dx, e[3] / scale + 2 * dy});
  }

  cairo_t* cr() const { return layers.back().cr; }

  // Keeps drawing on `cr` inside a rectangle of canvas pixels.
  void clipTo(cairo_t* target, const Box& box) const {
    cairo_identity_matrix(target);
    cairo_rectangle(target, box[0] / scale, box[1] / scale, box[2] / scale, box[3] / scale);
    cairo_clip(target);
  }

  void push(const BeginGroup& group, const Transform& transform, const GroupPlan& plan) {
    if (plan.direct) {
      cairo_t* target = cr();
      if (plan.lone) loneShadow(target, *group.shadow, (*list)[current + 1]);
      cairo_save(target);
      clipTo(target, plan.area);
      layers.push_back({nullptr, target, &group, transform, &plan});
      return;
    }
    // A layer covering only the part of the canvas the group draws on, in the canvas's
    // coordinates, on memory kept from earlier layers at this depth.
    const Box& area = plan.area;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, area[2]);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(area[3]);
    if (scratch->layers.size() <= static_cast<std::size_t>(depth)) scratch->layers.emplace_back();
    auto& memory = scratch->layers[static_cast<std::size_t>(depth)];
    if (memory.size() < bytes) memory.resize(bytes);
    // The same drawing as a frame before: its kept pixels, only read from here on (never
    // copied: a field's layer is many megabytes).
    Scratch::Adjusted* kept = group.adjust || group.keepsPixels
                                  ? scratch->findAdjusted(*list, current, plan, scale)
                                  : nullptr;
    if (!kept) std::fill_n(memory.data(), bytes, 0);
    unsigned char* pixels = kept ? kept->pixels.data() : memory.data();
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, area[2], area[3], stride);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_surface_set_device_offset(s, -area[0], -area[1]);
    ++depth;
    layers.push_back({s, cairo_create(s), &group, transform, &plan, current});
    if (!kept) return;
    // On to its end.
    kept->used = true;
    layers.back().reused = true;
    current = plan.end - 1;
  }

  // Keeps an adjusted layer's pixels for the frames after this one.
  void keepAdjusted(const Layer& top) {
    auto& kept = scratch->adjusted;
    const std::size_t end = std::min(top.plan->end, list->size());
    if (kept.size() >= Scratch::kMostAdjusted) {
      // The oldest that no layer of this frame shows: a reused layer draws from its memory.
      const auto spare = std::find_if(kept.begin(), kept.end(),
                                      [](const Scratch::Adjusted& a) { return !a.used; });
      if (spare == kept.end()) return;
      kept.erase(spare);
    }
    const auto* data = cairo_image_surface_get_data(top.surface);
    const std::size_t bytes =
        static_cast<std::size_t>(cairo_image_surface_get_stride(top.surface)) *
        static_cast<std::size_t>(top.plan->area[3]);
    kept.push_back({DisplayList(list->begin() + static_cast<std::ptrdiff_t>(top.begin),
                                list->begin() + static_cast<std::ptrdiff_t>(end)),
                    top.plan->area, scale, std::vector<unsigned char>(data, data + bytes), true});
    for (auto& item : kept.back().items) item.source = nullptr;
  }

  // Paints the shadow of a lone fill (GroupPlan::lone) onto `target`, from its blurred
  // outline, kept from an earlier group or frame or made now.
  void loneShadow(cairo_t* target, const Shadow& sh, const DisplayItem& item) const {
    const auto& fill = std::get<FillItem>(item.content);
    const Transform& t = item.transform;
    const Rect b = fill.path.bounds();
    // Where the outline starts, in whole pixels and quarters.
    int phaseX = 0, phaseY = 0;
    const int x0 = pixelStart(scale * (t.a * b.x + t.tx), phaseX);
    const int y0 = pixelStart(scale * (t.d * b.y + t.ty), phaseY);
    const int box =
        std::clamp(static_cast<int>(std::lround(sh.radius * scale / 2)), 0, kLargestBox);
    const double alpha = std::get<RGBA>(fill.paint).alpha;
    const Path outline = fill.path.transformed(Transform::translation(-b.x, -b.y));
    auto& masks = scratch->masks;
    auto found = std::find_if(masks.begin(), masks.end(), [&](const Scratch::ShadowMask& m) {
      return m.box == box && m.scale == scale && m.alpha == alpha && m.a == t.a && m.d == t.d &&
             m.phaseX == phaseX && m.phaseY == phaseY && sameOutline(m.outline, outline);
    });
    if (found == masks.end()) {
      if (masks.size() >= Scratch::kMostMasks) masks.erase(masks.begin());
      found = masks.insert(masks.end(), makeMask(outline, t, alpha, box, phaseX, phaseY));
    }
    found->used = true;
    const Box& plane = found->plane;
    cairo_surface_t* mask = cairo_image_surface_create_for_data(
        found->pixels.data(), CAIRO_FORMAT_A8, plane[2], plane[3], found->stride);
    cairo_surface_set_device_scale(mask, scale, scale);
    cairo_surface_set_device_offset(mask, -(x0 + plane[0]), -(y0 + plane[1]));
    cairo_save(target);
    cairo_identity_matrix(target);
    cairo_set_source_rgba(target, sh.color.red, sh.color.green, sh.color.blue, sh.color.alpha);
    if (std::get<RGBA>(fill.paint).alpha >= 1 && !isEmpty(found->core)) {
      // Not under the opaque fill, which is drawn next: around the cross it covers whole
      // (its wide core, and the tall band across it), above, below and on either side.
      const Box& c = found->core;
      const Box& v = found->tallCore;
      const int left = x0 + c[0], top = y0 + c[1], right = left + c[2], bottom = top + c[3];
      const int tallLeft = x0 + v[0], tallTop = y0 + v[1], tallRight = tallLeft + v[2],
                tallBottom = tallTop + v[3];
      const int w = pixelWidth, h = pixelHeight;
      for (const Box& side : {Box{0, 0, w, tallTop}, Box{0, tallBottom, w, h - tallBottom},
                              Box{0, tallTop, tallLeft, top - tallTop},
                              Box{tallRight, tallTop, w - tallRight, top - tallTop},
                              Box{0, bottom, tallLeft, tallBottom - bottom},
                              Box{tallRight, bottom, w - tallRight, tallBottom - bottom},
                              Box{0, top, left, c[3]}, Box{right, top, w - right, c[3]}}) {
        const Box cut = intersection(side, {0, 0, w, h});
        if (isEmpty(cut)) continue;
        cairo_save(target);
        clipTo(target, cut);
        cairo_mask_surface(target, mask, sh.x, sh.y);
        cairo_restore(target);
      }
    } else {
      cairo_mask_surface(target, mask, sh.x, sh.y);
    }
    cairo_restore(target);
    cairo_surface_destroy(mask);
  }

  // An outline (starting at the origin) drawn at its scale and quarter-pixel start, and
  // blurred: what a lone fill's shadow masks.
  Scratch::ShadowMask makeMask(const Path& outline, const Transform& t, double alpha, int box,
                               int phaseX, int phaseY) const {
    Scratch::ShadowMask m;
    m.outline = outline;
    m.a = t.a;
    m.d = t.d;
    m.alpha = alpha;
    m.scale = scale;
    m.box = box;
    m.phaseX = phaseX;
    m.phaseY = phaseY;
    const Rect b = outline.bounds();
    const int reach = 3 * box + 2;
    m.plane = {-reach, -reach, static_cast<int>(std::ceil(b.maxX() * t.a * scale)) + 1 + 2 * reach,
               static_cast<int>(std::ceil(b.maxY() * t.d * scale)) + 1 + 2 * reach};
    const int w = m.plane[2], h = m.plane[3];
    m.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    const std::size_t bytes = static_cast<std::size_t>(m.stride) * static_cast<std::size_t>(h);
    auto& coverage = scratch->coverage;
    coverage.assign(bytes, 0);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(coverage.data(), CAIRO_FORMAT_A8, w, h, m.stride);
    cairo_t* cr = cairo_create(s);
    setTransform(cr, {t.a * scale, 0, 0, t.d * scale, reach + phaseX / 4.0, reach + phaseY / 4.0});
    tracePath(cr, outline);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    m.core = coveredCore(coverage.data(), m.stride, w, h);
    if (!isEmpty(m.core)) {
      m.core[0] += m.plane[0];
      m.core[1] += m.plane[1];
      // The tall band counts only where it lies across the wide core, as a rounded
      // rectangle's does; else the wide core stands alone.
      Box tall = coveredTallCore(coverage.data(), m.stride, w, h);
      tall[0] += m.plane[0];
      tall[1] += m.plane[1];
      const Box& c = m.core;
      m.tallCore = c;
      if (!isEmpty(tall) && tall[0] >= c[0] && tall[0] + tall[2] <= c[0] + c[2] &&
          tall[1] <= c[1] && tall[1] + tall[3] >= c[1] + c[3])
        m.tallCore = tall;
    }
    m.pixels.resize(bytes);
    const Bytes in{coverage.data(), m.stride, 1};
    const Box all{0, 0, w, h};
    if (box <= 7)
      blurAlpha(in, all, all, box, m.pixels.data(), m.stride, scratch->narrow);
    else
      blurAlpha(in, all, all, box, m.pixels.data(), m.stride, scratch->wide);
    return m;
  }

  // The layer blurred into a surface covering the group's extent, which its blur reaches.
  cairo_surface_t* blurred(cairo_surface_t* layer, const GroupPlan& plan, double radius) const {
    const Box& out = plan.extent;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out[2], out[3]);
    cairo_surface_flush(layer);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int box = std::clamp(static_cast<int>(std::lround(radius * scale / 2)), 0, kLargestBox);
    for (int channel = 0; channel < 4; ++channel) {
      if (box <= 7)
        blurAlpha(surfaceBytes(layer, channel), plan.area, out, box, data + channel, stride,
                  scratch->narrow, 4);
      else
        blurAlpha(surfaceBytes(layer, channel), plan.area, out, box, data + channel, stride,
                  scratch->wide, 4);
    }
    // Rounding may leave a colour a step above its alpha: premultiplied colours stay below.
    for (int y = 0; y < out[3]; ++y) {
      unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
      for (int x = 0; x < out[2]; ++x)
        for (int c = 0; c < 4; ++c)
          if (c != kAlphaByte) row[x * 4 + c] = std::min(row[x * 4 + c], row[x * 4 + kAlphaByte]);
    }
    cairo_surface_mark_dirty(s);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_surface_set_device_offset(s, -out[0], -out[1]);
    return s;
  }

  // The layer (covering `plan.area`) carried by `map` (of points) onto a surface covering the
  // canvas pixels it lands on, which `out` is set to. Each row is cut into runs along which
  // the samples step evenly (internal/cairo_warp.hpp) and resampled as a turned stamp's row is:
  // bilinearly, as pixman's filter weighs it, only where a sample is by the layer's ink, and
  // only before the eye (past the horizon the inverse map would fold back onto the layer).
  cairo_surface_t* warped(cairo_surface_t* layer, const GroupPlan& plan,
                          const ProjectiveTransform& map, Box& out) const {
    const Box& a = plan.area;
    const Rect lands =
        projectedBounds(map, {a[0] / scale, a[1] / scale, a[2] / scale, a[3] / scale});
    const auto at = [](double px) { return static_cast<int>(std::clamp(px, -1e8, 1e8)); };
    const int x0 = std::clamp(at(std::floor(lands.x * scale)), 0, pixelWidth - 1);
    const int y0 = std::clamp(at(std::floor(lands.y * scale)), 0, pixelHeight - 1);
    const int x1 = std::clamp(at(std::ceil(lands.maxX() * scale)), x0 + 1, pixelWidth);
    const int y1 = std::clamp(at(std::ceil(lands.maxY() * scale)), y0 + 1, pixelHeight);
    out = {x0, y0, x1 - x0, y1 - y0};
    // On the memory kept for layers one deeper than the one closing (none is open there now),
    // cleared: a surface made anew each frame is fresh pages, each faulted in as it is drawn.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, out[2]);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(out[3]);
    if (scratch->layers.size() <= static_cast<std::size_t>(depth)) scratch->layers.emplace_back();
    auto& memory = scratch->layers[static_cast<std::size_t>(depth)];
    if (memory.size() < bytes) memory.resize(bytes);
    std::fill_n(memory.data(), bytes, 0);
    cairo_surface_t* s = cairo_image_surface_create_for_data(memory.data(), CAIRO_FORMAT_ARGB32,
                                                             out[2], out[3], stride);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_surface_set_device_offset(s, -out[0], -out[1]);
    const auto back = map.inverted();
    const Box ink = intersection(plan.ink, a);
    if (!back || isEmpty(ink) || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    // From a pixel of the new surface to one of the layer: to canvas pixels, to points, back
    // through the map, to canvas pixels, to the layer's.
    const auto pixelsOf = [](double f) { return ProjectiveTransform::of(Transform::scale(f, f)); };
    const ProjectiveTransform toLayer =
        ProjectiveTransform::of(Transform::translation(out[0], out[1]))
            .concatenating(pixelsOf(1 / scale))
            .concatenating(*back)
            .concatenating(pixelsOf(scale))
            .concatenating(ProjectiveTransform::of(Transform::translation(-a[0], -a[1])));
    cairo_surface_flush(layer);
    cairo_surface_flush(s);
    const internal::TurnedRaster pixels{cairo_image_surface_get_data(layer),
                                        cairo_image_surface_get_stride(layer), a[2], a[3]};
    const internal::TurnKernel kernel = internal::fastestTurnKernel();
    const internal::WarpRow each{.width = out[2],
                                 .source = {a[2], a[3]},
                                 .ink = {ink[0] - a[0], ink[1] - a[1], ink[2], ink[3]}};
    unsigned char* const onto = memory.data();
    std::vector<internal::WarpRun> runs;
    for (int y = 0; y < out[3]; ++y) {
      internal::WarpRow row = each;
      row.y = y;
      internal::warpRuns(toLayer, row, runs);
      unsigned char* const line = onto + static_cast<std::ptrdiff_t>(y) * stride;
      for (const internal::WarpRun& r : runs)
        internal::turnRun(
            kernel, pixels, r.inside ? internal::TurnReach::inside : internal::TurnReach::edges,
            {.fx = r.fx, .fy = r.fy, .stepX = r.stepX, .stepY = r.stepY, .count = r.count},
            line + static_cast<std::ptrdiff_t>(r.x) * 4);
    }
    cairo_surface_mark_dirty(s);
    return s;
  }

  // Closes the top group: a layer is composited onto the one below, clipped, shadowed and
  // faded; a group without one lifts its clip.
  void pop() {
    const Layer top = layers.back();
    layers.pop_back();
    if (top.surface == nullptr) {
      cairo_restore(top.cr);
      return;
    }
    const BeginGroup& group = *top.group;
    const GroupPlan& plan = *top.plan;
    if (group.clip && !plan.wholeClip && !top.reused) cutToClip(top);
    cairo_destroy(top.cr);
    if ((group.adjust || group.keepsPixels) && !top.reused) {
      if (group.adjust) adjustPixels(top.surface, *group.adjust);
      keepAdjusted(top);
    }
    if (group.projection) {
      GroupPlan landed = plan;
      cairo_surface_t* turned = warped(top.surface, plan, *group.projection, landed.area);
      landed.extent = landed.ink = landed.area;
      composite(top, turned, landed);
      cairo_surface_destroy(turned);
    } else if (group.blur > 0) {
      cairo_surface_t* spread = blurred(top.surface, plan, group.blur);
      GroupPlan wide = plan;
      wide.area = plan.extent;
      composite(top, spread, wide);
      cairo_surface_destroy(spread);
    } else {
      composite(top, top.surface, plan);
    }
    cairo_surface_destroy(top.surface);
    --depth;
  }

  // The coverage of a closed layer's clip over the layer's pixels, drawn once and kept while
  // frames clip so (a very large one only for the frame: a long feed's layer is many megabytes).
  Scratch::ClipReach& clipCoverage(const Layer& top) {
    const BeginGroup& group = *top.group;
    const Box& area = top.plan->area;
    auto& kept = scratch->clipReaches;
    for (auto& c : kept) {
      if (c.area == area && c.scale == scale && c.antialiased == group.clipAntialiased &&
          c.transform == top.transform && c.clip == *group.clip) {
        c.used = c.coverage.size() <= Scratch::kMostKeptClipBytes;
        return c;
      }
    }
    if (kept.size() >= Scratch::kMostClipReaches) kept.erase(kept.begin());
    Scratch::ClipReach& made = kept.emplace_back();
    made.clip = *group.clip;
    made.transform = top.transform;
    made.area = area;
    made.scale = scale;
    made.antialiased = group.clipAntialiased;
    const int w = area[2], h = area[3];
    made.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    made.coverage.assign(static_cast<std::size_t>(made.stride) * static_cast<std::size_t>(h), 0);
    made.used = made.coverage.size() <= Scratch::kMostKeptClipBytes;
    cairo_surface_t* s = cairo_image_surface_create_for_data(made.coverage.data(), CAIRO_FORMAT_A8,
                                                             w, h, made.stride);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_surface_set_device_offset(s, -area[0], -area[1]);
    cairo_t* cr = cairo_create(s);
    setTransform(cr, top.transform);
    tracePath(cr, *group.clip);
    cairo_set_antialias(cr, group.clipAntialiased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    made.outside = outsideCoveredCross(made.coverage.data(), made.stride, w, h);
    return made;
  }

  // Keeps a closed layer's pixels only as far as its group's clip covers them: each channel
  // times the clip's coverage, rounded, as Cairo cuts a layer to a path. Only the pixels
  // outside the cross the clip covers whole are gone over (a card's rounded clip cuts its
  // corners and edges).
  void cutToClip(const Layer& top) {
    const Scratch::ClipReach& clip = clipCoverage(top);
    cairo_surface_flush(top.surface);
    unsigned char* data = cairo_image_surface_get_data(top.surface);
    const int stride = cairo_image_surface_get_stride(top.surface);
    for (const Box& b : clip.outside)
      for (int y = b[1]; y < b[1] + b[3]; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        const unsigned char* cover =
            clip.coverage.data() + static_cast<std::ptrdiff_t>(y) * clip.stride;
        for (int x = b[0]; x < b[0] + b[2]; ++x) {
          const unsigned m = cover[x];
          if (m == 255) continue;
          for (int c = 0; c < 4; ++c) {
            unsigned char& v = row[x * 4 + c];
            const unsigned t = v * m + 0x80;
            v = static_cast<unsigned char>((t + (t >> 8)) >> 8);
          }
        }
      }
    cairo_surface_mark_dirty(top.surface);
  }

  // Composites a closed group's pixels (`surface`, covering `plan.area`) onto the layer
  // below: shadowed, faded and blended.
  void composite(const Layer& top, cairo_surface_t* surface, const GroupPlan& plan) {
    const BeginGroup& group = *top.group;
    cairo_t* below = cr();
    cairo_save(below);
    cairo_set_operator(below, operatorFor(group.blendMode));
    // Only the layer's part of the canvas (and its shadow's) changes; keeping Cairo to it
    // spares compositing the whole canvas once per group. A layer that keeps only where it
    // has ink changes the whole layer below.
    const Box& e = plan.extent;
    const double dx = group.shadow ? std::abs(group.shadow->x) : 0;
    const double dy = group.shadow ? std::abs(group.shadow->y) : 0;
    cairo_identity_matrix(below);
    if (!unbounded(group)) {
      cairo_rectangle(below, e[0] / scale - dx, e[1] / scale - dy, e[2] / scale + 2 * dx,
                      e[3] / scale + 2 * dy);
      cairo_clip(below);
    }
    const double opacity = std::clamp(group.opacity, 0.0, 1.0);
    if (const auto& sh = group.shadow; sh && sh->color.alpha > 0) {
      // Where the items may have put ink, known from them; a blurred layer's ink is looked for.
      Box ink = plan.ink;
      if (surface != top.surface) {
        ink = inkedBox(surface);
        ink[0] += plan.area[0];
        ink[1] += plan.area[1];
      }
      if (!isEmpty(ink)) {
        shadow(below, surface, plan, ink, *sh, opacity);
        // Clear pixels of the layer change nothing below.
        if (!unbounded(group)) clipTo(below, ink);
        cairo_set_source_surface(below, surface, 0, 0);
        cairo_paint_with_alpha(below, opacity);
      }
    } else {
      cairo_set_source_surface(below, surface, 0, 0);
      cairo_paint_with_alpha(below, opacity);
    }
    cairo_restore(below);
  }

  // Paints the shadow of a layer whose ink covers `ink` (canvas pixels) onto `below`: its
  // alpha blurred within the group's extent, in the shadow's colour, at its offset.
  void shadow(cairo_t* below, cairo_surface_t* layer, const GroupPlan& plan, const Box& ink,
              const Shadow& sh, double opacity) const {
    // Box passes of this size come close to a Gaussian whose deviation is half the radius;
    // past a few hundred pixels the blur is capped.
    const int box =
        std::clamp(static_cast<int>(std::lround(sh.radius * scale / 2)), 0, kLargestBox);
    const int reach = 3 * box;
    const Box out = intersection(
        {ink[0] - reach, ink[1] - reach, ink[2] + 2 * reach, ink[3] + 2 * reach}, plan.extent);
    if (isEmpty(out)) return;
    cairo_surface_flush(layer);
    const Scratch::LayerShadow& blurredAlpha = layerShadow(layer, plan.area, out, box);
    cairo_surface_t* mask =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(blurredAlpha.pixels.data()),
                                            CAIRO_FORMAT_A8, out[2], out[3], blurredAlpha.stride);
    cairo_surface_set_device_scale(mask, scale, scale);
    cairo_surface_set_device_offset(mask, -out[0], -out[1]);
    cairo_set_source_rgba(below, sh.color.red, sh.color.green, sh.color.blue,
                          sh.color.alpha * opacity);
    cairo_mask_surface(below, mask, sh.x, sh.y);
    cairo_surface_destroy(mask);
  }

  // The layer's alpha (covering `area`) blurred by boxes of `box` over `out`: kept from an
  // earlier frame or group whose layer had the same alpha, or blurred now.
  const Scratch::LayerShadow& layerShadow(cairo_surface_t* layer, const Box& area, const Box& out,
                                          int box) const {
    const Bytes from = surfaceBytes(layer);
    const int w = area[2], h = area[3];
    auto& probe = scratch->alphaProbe;
    probe.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
      const unsigned char* row = from.data + static_cast<std::ptrdiff_t>(y) * from.stride;
      unsigned char* to = probe.data() + static_cast<std::ptrdiff_t>(y) * w;
      for (int x = 0; x < w; ++x) to[x] = row[x * from.size];
    }
    const Box relative{out[0] - area[0], out[1] - area[1], out[2], out[3]};
    auto& kept = scratch->layerShadows;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Scratch::LayerShadow& k) {
      return k.box == box && k.width == w && k.height == h && k.out == relative && k.alpha == probe;
    });
    if (found != kept.end()) {
      found->used = true;
      return *found;
    }
    if (kept.size() >= Scratch::kMostLayerShadows) kept.erase(kept.begin());
    Scratch::LayerShadow& made = kept.emplace_back();
    made.box = box;
    made.width = w;
    made.height = h;
    made.out = relative;
    made.alpha = probe;
    made.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, out[2]);
    made.pixels.resize(static_cast<std::size_t>(made.stride) * static_cast<std::size_t>(out[3]));
    made.used = true;
    // The sums of a blur reach 255 * (2 * box + 1)^6: 32 bits hold them up to a box of 7.
    if (box <= 7)
      blurAlpha(from, area, out, box, made.pixels.data(), made.stride, scratch->narrow);
    else
      blurAlpha(from, area, out, box, made.pixels.data(), made.stride, scratch->wide);
    return made;
  }

  // 64-bit sums hold 255 * (2 * box + 1)^6 with room for rounding up to a box of 283.
  static constexpr int kLargestBox = 250;
};

RenderedImage::RenderedImage(cairo_surface_t* surface) : surface_(surface) {}
RenderedImage::~RenderedImage() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}
RenderedImage::RenderedImage(RenderedImage&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)) {}

int RenderedImage::width() const { return cairo_image_surface_get_width(surface_); }
int RenderedImage::height() const { return cairo_image_surface_get_height(surface_); }

RGBA RenderedImage::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  cairo_surface_flush(surface_);
  const unsigned char* row =
      cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t px;
  std::copy_n(row + x * 4, 4, reinterpret_cast<unsigned char*>(&px));
  const double a = static_cast<double>(px >> 24) / 255;
  auto channel = [&](int shift) {
    const double premultiplied = static_cast<double>((px >> shift) & 0xFF) / 255;
    return a > 0 ? std::min(1.0, premultiplied / a) : 0.0;
  };
  return {channel(16), channel(8), channel(0), a};
}

void RenderedImage::writePng(const std::string& path) const {
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw RenderError(RenderError::Kind::write, "could not write " + path);
}

CairoRenderer::CairoRenderer(const FontLibrary& fonts, platform::Logger log, int helperThreads)
    : fonts_(fonts),
      log_(std::move(log)),
      context_(fonts.newContext()),
      scratch_(std::make_unique<Scratch>()),
      pictures_(std::make_unique<PictureRasters>()),
      workers_(std::make_unique<internal::BandWorkers>(
          helperThreads < 0 ? internal::BandWorkers::helpersForMachine() : helperThreads)) {}

CairoRenderer::~CairoRenderer() { g_object_unref(context_); }

namespace {

const cairo_user_data_key_t kOwnPixels{};

// An image surface on memory of its own that is not cleared, freed with the surface.
cairo_surface_t* uncleared(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  auto* pixels = static_cast<unsigned char*>(
      stride > 0 ? std::malloc(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height))
                 : nullptr);
  if (pixels == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_set_user_data(s, &kOwnPixels, pixels, [](void* p) { std::free(p); }) !=
      CAIRO_STATUS_SUCCESS)
    std::free(pixels);  // the surface is in error: its status says so below
  return s;
}

}  // namespace

// Kept layers, shadows' outlines, shaped lines and pictures no group, text or sprite of the
// frame drew are let go once it is done (pictures' rasters a few frames later), so pictures
// drawn before it keep what they share.
RenderedImage CairoRenderer::render(const DisplayList& list, const RenderOptions& given) {
  rasterisePictures(list, std::isfinite(given.scale) && given.scale > 0 ? given.scale : 1);
  RenderedImage image = renderFrame(list, given);
  scratch_->endFrame();
  pictures_->endFrame();
  return image;
}

namespace {

// A canvas of a size or scale that is no finite positive number is one pixel.
RenderOptions usableOptions(const RenderOptions& given) {
  RenderOptions options = given;
  options.scale = std::isfinite(options.scale) && options.scale > 0 ? options.scale : 1;
  for (double* side : {&options.size.width, &options.size.height})
    if (!(std::isfinite(*side) && *side > 0)) *side = 0;
  return options;
}

int pixelsOf(double points, double scale) {
  return std::max(1, static_cast<int>(std::ceil(points * scale)));
}

// The whole pixels `areas` (points) touch on a canvas of `width` by `height` pixels.
std::vector<Box> areaPixels(const std::vector<Rect>& areas, double scale, int width, int height) {
  std::vector<Box> out;
  for (const Rect& r : areas) {
    if (!finite(r)) continue;
    // Clamped in double, before any conversion: an area may lie far past the canvas.
    const auto at = [](double px, int most) {
      return static_cast<int>(std::clamp(px, 0.0, static_cast<double>(most)));
    };
    const int x0 = at(std::floor(r.x * scale), width), y0 = at(std::floor(r.y * scale), height);
    const int x1 = at(std::ceil(r.maxX() * scale), width);
    const int y1 = at(std::ceil(r.maxY() * scale), height);
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

}  // namespace

RenderedImage CairoRenderer::renderFrame(const DisplayList& list, const RenderOptions& given) {
  const RenderOptions options = usableOptions(given);
  const int width = pixelsOf(options.size.width, options.scale);
  const int height = pixelsOf(options.size.height, options.scale);
  // An opaque background covers every pixel: the image's memory need not be cleared first.
  const auto& bg = options.background;
  const bool covered = bg && std::isfinite(bg->red) && std::isfinite(bg->green) &&
                       std::isfinite(bg->blue) && std::isfinite(bg->alpha) && bg->alpha >= 1;
  cairo_surface_t* image = covered ? uncleared(width, height)
                                   : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    throw RenderError(RenderError::Kind::surface, "no image surface of that size");
  }
  cairo_surface_set_device_scale(image, options.scale, options.scale);
  RenderedImage out(image);
  drawFrame(image, list, options, {});
  return out;
}

void CairoRenderer::renderAreas(RenderedImage& image, const DisplayList& list,
                                const RenderOptions& given, const std::vector<Rect>& areas) {
  const RenderOptions options = usableOptions(given);
  const int width = pixelsOf(options.size.width, options.scale);
  const int height = pixelsOf(options.size.height, options.scale);
  if (image.width() != width || image.height() != height)
    throw RenderError(RenderError::Kind::surface,
                      "the image to draw over is not of the canvas's size in pixels");
  const std::vector<Box> boxes = areaPixels(areas, options.scale, width, height);
  if (boxes.empty()) return;  // nothing to draw again: what is kept stays kept
  rasterisePictures(list, options.scale);
  drawFrame(image.surface(), list, options, boxes);
  scratch_->endFrame();
  pictures_->endFrame();
}

void CairoRenderer::drawFrame(cairo_surface_t* image, const DisplayList& list,
                              const RenderOptions& options, const std::vector<Box>& areas) {
  Canvas canvas;
  canvas.scratch = scratch_.get();
  canvas.workers = workers_.get();
  canvas.list = &list;
  canvas.scale = options.scale;
  canvas.pixelWidth = cairo_image_surface_get_width(image);
  canvas.pixelHeight = cairo_image_surface_get_height(image);
  canvas.layers.push_back({image, cairo_create(image), nullptr, {}, nullptr});
  if (!areas.empty()) {
    // Only the areas are drawn again, from clear.
    cairo_t* cr = canvas.cr();
    for (const Box& b : areas) {
      const Rect points{b[0] / canvas.scale, b[1] / canvas.scale, b[2] / canvas.scale,
                        b[3] / canvas.scale};
      cairo_rectangle(cr, points.x, points.y, points.width, points.height);
      canvas.areas.push_back(points);
    }
    cairo_clip(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  if (options.background) {
    setRGBA(canvas.cr(), *options.background);
    cairo_paint(canvas.cr());
  }
  canvas.plans = planGroups(list, canvas.scale, canvas.pixelWidth, canvas.pixelHeight);
  bitmaps_.forgetReleased();
  // Items wholly off the canvas (rows scrolled away) or outside the areas drawn are not
  // drawn, nor groups all of whose items are: their ink bounds are generous, so nothing that
  // could show is lost.
  const Rect visible{0, 0, options.size.width, options.size.height};
  for (canvas.current = 0; canvas.current < list.size(); ++canvas.current) {
    const DisplayItem& item = list[canvas.current];
    if (const auto* group = std::get_if<BeginGroup>(&item.content)) {
      const GroupPlan& plan = canvas.plans[canvas.current];
      if (!plan.shown) {
        // A layer keeping only where it has ink, with none on the canvas, keeps nothing.
        if (unbounded(*group)) {
          cairo_save(canvas.cr());
          cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_CLEAR);
          cairo_paint(canvas.cr());
          cairo_restore(canvas.cr());
        }
        canvas.current = plan.end;  // its EndGroup, or past the end
        continue;
      }
      if (!canvas.groupReaches(*group, plan)) {
        // Its kept pixels stay kept for the frame that draws it again.
        if (group->adjust || group->keepsPixels)
          if (auto* kept = scratch_->findAdjusted(list, canvas.current, plan, canvas.scale))
            kept->used = true;
        canvas.current = plan.end;
        continue;
      }
    } else if (!std::holds_alternative<EndGroup>(item.content) &&
               (!drawable(item, visible) ||
                (!canvas.everywhere() && !canvas.inAreas(inkBounds(item))))) {
      continue;
    }
    if (!std::holds_alternative<SpriteItem>(item.content)) {
      // A fill or stroke among stamps, or leading up to them, is drawn in the run's turn.
      if (bandable(item) && (canvas.stamps || canvas.stampsFollow(canvas.current))) {
        if (DirectStamps& run = canvas.startStamps(); run.usable()) {
          run.shape(item);
          continue;
        }
      }
      canvas.endStamps();
    }
    draw(canvas, item);
  }
  canvas.endStamps();
  // A list cut short still shows what its open groups drew.
  while (canvas.layers.size() > 1) canvas.pop();
  cairo_destroy(canvas.layers[0].cr);
}

namespace {

// The raster a sprite is stamped from, for a picture `size` points large under `t` at `scale`
// pixels a point; none for a sprite too large, too small or placed nowhere.
std::optional<SpriteRasterKey> spriteRasterKey(const Picture& picture, const Sprite& s,
                                               const Transform& t, double scale, int& x0, int& y0) {
  if (!picture.items || !(picture.size.width > 0) || !(picture.size.height > 0) || !(s.width > 0) ||
      !(s.height > 0))
    return std::nullopt;
  const bool aligned = t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0;
  const double k = aligned ? 1 : std::sqrt(std::abs(t.a * t.d - t.b * t.c));
  const double w = s.width * (aligned ? t.a : k) * scale,
               h = s.height * (aligned ? t.d : k) * scale;
  if (!(w >= 0.25 && h >= 0.25 && w <= 4096 && h <= 4096)) return std::nullopt;
  SpriteRasterKey key{
      picture.items.get(), std::llround(w * 64), std::llround(h * 64), 0, 0, aligned};
  if (aligned) {
    const double x = scale * (t.a * s.x + t.tx), y = scale * (t.d * s.y + t.ty);
    if (!(std::abs(x) < 1e8 && std::abs(y) < 1e8)) return std::nullopt;
    x0 = pixelStart(x, key.phaseX);
    y0 = pixelStart(y, key.phaseY);
  }
  return key;
}

// The largest raster of a picture (the one its sprites share past the most rasters a frame),
// in whole pixels.
SpriteRasterKey largestRasterKey(const Picture& picture, double width, double height) {
  return {picture.items.get(),
          std::llround(std::ceil(width)) * 64,
          std::llround(std::ceil(height)) * 64,
          0,
          0,
          false};
}

}  // namespace

// Each picture of the list's sprites in pixels at the size and start each sprite shows it: kept
// from the frames before while the same picture is shown so. Done before the frame is drawn,
// as a raster is drawn on the scratch memory the frame's layers use.
void CairoRenderer::rasterisePictures(const DisplayList& list, double scale) {
  auto& kept = pictures_->byKey;
  std::size_t made = 0;
  const auto make = [&](const Picture& p, const SpriteRasterKey& key) {
    auto [at, fresh] = kept.try_emplace(key);
    at->second.used = true;
    if (!fresh) return;
    ++made;
    const double w = static_cast<double>(key.width) / 64, h = static_cast<double>(key.height) / 64;
    const double dx = key.phaseX / 4.0, dy = key.phaseY / 4.0;
    // Drawn at its own size, stretched to the sprite's pixels, from its quarter of a pixel.
    const Transform fit = Transform::scale(w / p.size.width, h / p.size.height)
                              .concatenating(Transform::translation(dx, dy));
    DisplayList scaled = *p.items;
    for (auto& d : scaled) d.transform = d.transform.concatenating(fit);
    at->second.items = p.items;
    at->second.width = w;
    at->second.height = h;
    at->second.image = std::make_unique<RenderedImage>(
        renderFrame(scaled, {.size = {std::ceil(dx + w), std::ceil(dy + h)}, .scale = 1}));
    at->second.ink = inkedBox(at->second.image->surface());
  };
  for (const DisplayItem& item : list) {
    const auto* sprites = std::get_if<SpriteItem>(&item.content);
    if (!sprites || !sprites->pictures || !sprites->sprites) continue;
    const auto& pictures = *sprites->pictures;
    std::vector<double> wide(pictures.size(), 0), tall(pictures.size(), 0);
    const bool many = sprites->sprites->size() > PictureRasters::kMostExactSprites;
    std::vector<bool> shared(pictures.size(), many);
    if (many) {
      const Transform& t = item.transform;
      const double k = std::sqrt(std::abs(t.a * t.d - t.b * t.c)) * scale;
      for (const Sprite& s : *sprites->sprites) {
        if (s.picture >= pictures.size()) continue;
        wide[s.picture] = std::max(wide[s.picture], static_cast<double>(s.width) * k);
        tall[s.picture] = std::max(tall[s.picture], static_cast<double>(s.height) * k);
      }
    }
    const std::span<const Sprite> each =
        many ? std::span<const Sprite>() : std::span<const Sprite>(*sprites->sprites);
    for (const Sprite& s : each) {
      if (s.picture >= pictures.size()) continue;
      int x0 = 0, y0 = 0;
      const auto key = spriteRasterKey(pictures[s.picture], s, item.transform, scale, x0, y0);
      if (!key) continue;
      wide[s.picture] = std::max(wide[s.picture], static_cast<double>(key->width) / 64);
      tall[s.picture] = std::max(tall[s.picture], static_cast<double>(key->height) / 64);
      if (made < PictureRasters::kMostRasters || kept.contains(*key))
        make(pictures[s.picture], *key);
      else
        shared[s.picture] = true;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const double w = std::ceil(wide[i]), h = std::ceil(tall[i]);
      if (shared[i] && pictures[i].items && w >= 1 && h >= 1 && w <= 4096 && h <= 4096 &&
          pictures[i].size.width > 0 && pictures[i].size.height > 0)
        make(pictures[i], largestRasterKey(pictures[i], w, h));
    }
  }
}

namespace {

// The canvas pixels a turned stamp of `raster` may change: its ink, a pixel wider for the
// blend at its edge, under the sprite's transform, out to whole pixels and one more.
template <class Raster>
Box turnedReach(const Transform& t, const Sprite& s, const Raster& raster, double scale) {
  const Box& ink = raster.ink;
  const double ux = s.width / raster.width, uy = s.height / raster.height;
  const Rect reach = mappedBounds(
      t, {s.x + (ink[0] - 1) * ux, s.y + (ink[1] - 1) * uy, (ink[2] + 2) * ux, (ink[3] + 2) * uy});
  const auto at = [](double px) { return static_cast<int>(std::clamp(px, -1e8, 1e8)); };
  const int left = at(std::floor(reach.x * scale) - 1), top = at(std::floor(reach.y * scale) - 1);
  return {left, top, at(std::ceil(reach.maxX() * scale) + 1) - left,
          at(std::ceil(reach.maxY() * scale) + 1) - top};
}

// From a canvas pixel to the raster's pixels: to points, back through the sprite's transform
// (whose determinant the caller found usable), to the sprite's box, stretched to its raster.
template <class Raster>
Transform toRaster(const Transform& t, const Sprite& s, const Raster& raster, double scale) {
  const double det = t.a * t.d - t.b * t.c;
  const Transform back{t.d / det,
                       -t.b / det,
                       -t.c / det,
                       t.a / det,
                       (t.c * t.ty - t.d * t.tx) / det,
                       (t.b * t.tx - t.a * t.ty) / det};
  return Transform::scale(1 / scale, 1 / scale)
      .concatenating(back)
      .concatenating(Transform::translation(-s.x, -s.y))
      .concatenating(Transform::scale(raster.width / s.width, raster.height / s.height));
}

}  // namespace

// Stamps a picture's pixels at every sprite that reaches the canvas: at a whole pixel where its
// raster was drawn at the sprite's start, else resampled.
void CairoRenderer::drawSprites(Canvas& canvas, const SpriteItem& item, const Transform& t) {
  if (!item.pictures || !item.sprites) return;
  cairo_t* cr = canvas.cr();
  const auto& pictures = *item.pictures;
  const auto& kept = pictures_->byKey;
  const double scale = canvas.scale;
  const Rect visible{0, 0, canvas.pixelWidth / scale, canvas.pixelHeight / scale};
  // The largest raster of each picture, found once, for the sprites that have none of their own
  // (most items have none such: a meadow's hundreds of one sprite each ask for no memory here).
  std::vector<const PictureRaster*> largest;
  std::vector<bool> sought;
  const auto largestOf = [&](std::uint32_t i) {
    if (sought.empty()) {
      largest.assign(pictures.size(), nullptr);
      sought.assign(pictures.size(), false);
    }
    if (!sought[i]) {
      sought[i] = true;
      std::int64_t most = -1;
      for (const auto& [key, raster] : kept)
        if (key.items == pictures[i].items.get() && !key.aligned && raster.used &&
            key.width > most) {
          most = key.width;
          largest[i] = &raster;
        }
    }
    return largest[i];
  };
  const auto paint = [&](double opacity) {
    if (opacity >= 1) {
      cairo_fill(cr);
    } else {
      cairo_save(cr);
      cairo_clip(cr);
      cairo_paint_with_alpha(cr, opacity);
      cairo_restore(cr);
    }
  };
  const bool many = item.sprites->size() > PictureRasters::kMostExactSprites;
  const bool everywhere = canvas.everywhere();
  for (const Sprite& s : *item.sprites) {
    if (s.picture >= pictures.size() || !(s.width > 0) || !(s.height > 0) || s.opacity <= 0)
      continue;
    const Rect spriteBounds = mappedBounds(t, {s.x, s.y, s.width, s.height});
    if (!intersects(spriteBounds, visible) || (!everywhere && !canvas.inAreas(spriteBounds)))
      continue;
    int x0 = 0, y0 = 0;
    const auto key =
        many ? std::nullopt : spriteRasterKey(pictures[s.picture], s, t, scale, x0, y0);
    if (!key && !many) continue;
    const auto found = key ? kept.find(*key) : kept.end();
    if (found != kept.end() && isEmpty(found->second.ink)) continue;
    if (found != kept.end() && key && key->aligned) {
      // In canvas pixels, its raster at a whole one.
      const Box& ink = found->second.ink;
      if (DirectStamps& direct = canvas.startStamps(); direct.usable()) {
        if (s.opacity >= 1) {
          direct.stamp(found->second.image->surface(), x0, y0, ink);
        } else {
          direct.fade(found->second.image->surface(), x0, y0, ink, s.opacity);
        }
        continue;
      }
      canvas.endStamps();  // Cairo draws on the target again: the stamps go first
      cairo_identity_matrix(cr);
      cairo_scale(cr, 1 / scale, 1 / scale);
      cairo_set_source_surface(cr, found->second.image->surface(), x0, y0);
      cairo_rectangle(cr, x0 + ink[0], y0 + ink[1], ink[2], ink[3]);
      paint(s.opacity);
      continue;
    }
    const PictureRaster* r = found != kept.end() ? &found->second : largestOf(s.picture);
    if (!r) continue;
    if (found != kept.end() && s.opacity >= 1) {
      if (DirectStamps& direct = canvas.startStamps(); direct.usable()) {
        direct.turn(r->image->surface(), r->ink, toRaster(t, s, *r, scale),
                    turnedReach(t, s, *r, scale));
        continue;
      }
    }
    canvas.endStamps();
    cairo_surface_t* raster = r->image->surface();
    setTransform(cr, t);
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, r->width / s.width, r->height / s.height);
    cairo_matrix_translate(&m, -s.x, -s.y);
    cairo_pattern_set_matrix(cairo_get_source(cr), &m);
    if (found != kept.end()) {
      // A raster of the sprite's own size, turned: neighbours blended, as any filter would at
      // that scale, and painted over the whole pixels it may reach, where its own clear edge
      // bounds it; a turned rectangle would have Cairo build a mask of it first.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
      const Box reach = turnedReach(t, s, *r, scale);
      cairo_identity_matrix(cr);
      cairo_scale(cr, 1 / scale, 1 / scale);
      cairo_rectangle(cr, reach[0], reach[1], reach[2], reach[3]);
    } else {
      cairo_rectangle(cr, s.x, s.y, s.width, s.height);
    }
    paint(s.opacity);
  }
}

void CairoRenderer::draw(Canvas& canvas, const DisplayItem& item) {
  const Transform& t = item.transform;
  cairo_t* cr = canvas.cr();
  std::visit(
      [&](const auto& content) {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, FillItem> || std::is_same_v<T, StrokeItem>) {
          drawShape(cr, item);
        } else if constexpr (std::is_same_v<T, TextItem>) {
          drawText(canvas, content, t);
        } else if constexpr (std::is_same_v<T, SymbolItem>) {
          drawSymbol(canvas, content, t);
        } else if constexpr (std::is_same_v<T, ImageItem>) {
          drawImage(canvas, content, t);
        } else if constexpr (std::is_same_v<T, SpriteItem>) {
          drawSprites(canvas, content, t);
        } else if constexpr (std::is_same_v<T, BeginGroup>) {
          canvas.push(content, t, canvas.plans[canvas.current]);
        } else if (canvas.layers.size() > 1) {  // EndGroup; a stray one closes nothing
          canvas.pop();
        }
      },
      item.content);
}

namespace {

// Where a numeric text's figures roll rather than cross-fade: one line before and after,
// changed after a common start (kept in place) in figures and their separators only.
// Gives the bytes of the common start.
std::optional<std::size_t> rollingSplit(const std::vector<TextLine>& before,
                                        const std::vector<TextLine>& after) {
  if (before.size() != 1 || after.size() != 1) return std::nullopt;
  const std::string& a = before[0].text;
  const std::string& b = after[0].text;
  if (a == b) return std::nullopt;
  std::size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  auto figures = [](std::string_view tail) {
    bool digit = false;
    for (char c : tail) {
      if (c >= '0' && c <= '9')
        digit = true;
      else if (std::string_view(" ,.:'").find(c) == std::string_view::npos)
        return false;
    }
    return digit;
  };
  if (!figures(std::string_view(a).substr(common)) || !figures(std::string_view(b).substr(common)))
    return std::nullopt;
  return common;
}

}  // namespace

void CairoRenderer::drawText(Canvas& canvas, const TextItem& text, const Transform& t) {
  cairo_t* cr = canvas.cr();
  setTransform(cr, t);
  // The text's direction from its first line with a strong character, as the measurer took it
  // from the whole text.
  PangoDirection own = PANGO_DIRECTION_NEUTRAL;
  for (const auto& line : text.lines) {
    own = internal::ownDirectionOf(line.text);
    if (own == PANGO_DIRECTION_LTR || own == PANGO_DIRECTION_RTL) break;
  }
  // Lines are shaped in that direction (kept per styling, the direction with it); where they
  // stand is the item's alignment.
  TextStyling shaping = text.styling;
  shaping.direction = internal::baseDirectionOf(own, text.styling.direction) == PANGO_DIRECTION_RTL
                          ? LayoutDirection::rightToLeft
                          : LayoutDirection::leftToRight;
  pango_context_set_base_dir(context_, internal::baseDirectionOf(own, text.styling.direction));
  // The context follows the drawing's scale and turn and the surface's font options; it is
  // matched again only when one of them changed since it last was.
  auto& matched = scratch_->textContext;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_surface_get_font_options(cairo_get_target(cr), matched.seen.get());
  if (!matched.matched || m.xx != matched.xx || m.yx != matched.yx || m.xy != matched.xy ||
      m.yy != matched.yy ||
      !cairo_font_options_equal(matched.seen.get(), matched.surfaceOptions.get())) {
    pango_cairo_update_context(cr, context_);
    matched.matched = true;
    matched.xx = m.xx;
    matched.yx = m.yx;
    matched.xy = m.xy;
    matched.yy = m.yy;
    std::swap(matched.seen, matched.surfaceOptions);
  }
  if (!text.outgoing) {
    drawLines(cr, text, shaping, text.lines, text.font, text.origin, {});
    return;
  }
  // A numeric text part way through its change. Figures roll: the old ones leave one way
  // as the new ones come in from the other (upwards when counting up), the start they
  // share staying put; any other change cross-fades.
  const TextCrossFade& old = *text.outgoing;
  const double p = old.progress;
  if (const auto split = old.mayRoll ? rollingSplit(old.lines, text.lines) : std::nullopt) {
    const double travel =
        (text.numeric == NumericDirection::countingDown ? -1 : 1) * text.font.size;
    using Keep = LinePart::Keep;
    if (*split > 0)
      drawLines(cr, text, shaping, text.lines, text.font, text.origin,
                {.split = *split, .keep = Keep::before});
    drawLines(cr, text, shaping, old.lines, old.font, old.origin,
              {1 - p, -p * travel, *split, Keep::after});
    drawLines(cr, text, shaping, text.lines, text.font, text.origin,
              {p, (1 - p) * travel, *split, Keep::after});
    return;
  }
  drawLines(cr, text, shaping, old.lines, old.font, old.origin, {.opacity = 1 - p});
  drawLines(cr, text, shaping, text.lines, text.font, text.origin, {.opacity = p});
}

void CairoRenderer::drawLines(cairo_t* cr, const TextItem& text, const TextStyling& shaping,
                              const std::vector<TextLine>& lines, const Font& font, Point origin,
                              const LinePart& part) {
  if (part.opacity <= 0) return;
  setRGBA(cr, {text.color.red, text.color.green, text.color.blue, text.color.alpha * part.opacity});
  for (const auto& shown : lines) {
    // A line is copied only to fade its runs' own colours.
    std::optional<TextLine> faded;
    if (part.opacity != 1) {
      faded = shown;
      for (auto& r : faded->runs)
        if (r.color) r.color->alpha *= part.opacity;
    }
    const TextLine& line = faded ? *faded : shown;
    PangoLayout* layout = shaped(line, font, shaping, nullptr);
    double x = origin.x;
    if (text.alignment == TextAlignment::center) x += (text.width - line.width) / 2;
    if (text.alignment == TextAlignment::trailing) x += text.width - line.width;
    const double ownBaseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    const double top = origin.y + line.baseline - ownBaseline;
    cairo_save(cr);
    if (part.keep != LinePart::Keep::all) {
      // The part's side of the split, within the line's own band.
      PangoRectangle at, logical;
      pango_layout_index_to_pos(layout, static_cast<int>(std::min(part.split, line.text.size())),
                                &at);
      pango_layout_get_extents(layout, nullptr, &logical);
      const double splitX = x + static_cast<double>(at.x) / PANGO_SCALE;
      const double margin = 2 * font.size;
      const double y = top + static_cast<double>(logical.y) / PANGO_SCALE;
      const double h = static_cast<double>(logical.height) / PANGO_SCALE;
      if (part.keep == LinePart::Keep::before)
        cairo_rectangle(cr, x - margin, y, splitX - x + margin, h);
      else
        cairo_rectangle(cr, splitX, y, line.width + x - splitX + margin, h);
      cairo_clip(cr);
    }
    cairo_move_to(cr, x, top + part.dy);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
  }
}

PangoLayout* CairoRenderer::shaped(const TextLine& line, const Font& font,
                                   const TextStyling& styling,
                                   const PangoFontDescription* description) {
  auto& kept = scratch_->lines[line.text];
  for (auto& k : kept) {
    if (k.font == font && k.runs == line.runs && k.styling == styling) {
      k.used = true;
      return k.layout.get();
    }
  }
  // The font is described only for a line shaped anew.
  FontDescriptionPtr own;
  if (description == nullptr) {
    own = fonts_.describe(font);
    description = own.get();
  }
  PangoLayout* layout = pango_layout_new(context_);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_auto_dir(layout, FALSE);
  PangoAttrList* attrs = attributesFor({context_, fonts_, font, styling, line.runs, line.text});
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
  pango_layout_set_text(layout, line.text.c_str(), static_cast<int>(line.text.size()));
  // Past the most kept, a line is shaped for this once only (held until the frame ends).
  if (scratch_->lineCount >= Scratch::kMostLines) {
    scratch_->spent.emplace_back(layout, &g_object_unref);
    return layout;
  }
  ++scratch_->lineCount;
  kept.push_back({font, styling, line.runs, {layout, &g_object_unref}, true});
  return layout;
}

void CairoRenderer::drawSymbol(Canvas& canvas, const SymbolItem& symbol, const Transform& t) {
  const SymbolDrawing* found = findSymbol(symbol.name);
  SymbolDrawing placeholder;
  if (found == nullptr) {
    missing("symbol", symbol.name);
    placeholder = placeholderSymbol();
    found = &placeholder;
  }
  cairo_t* cr = canvas.cr();
  const Rect& r = symbol.rect;
  const double side = std::min(r.width, r.height);
  const Transform unit = Transform::scale(side, side)
                             .concatenating(Transform::translation(r.x + (r.width - side) / 2,
                                                                   r.y + (r.height - side) / 2));
  cairo_save(cr);
  // The group a symbol erases in is as large as the clip: keep it to the symbol. The box
  // reaches well past the symbol's ink, so it is widened to whole pixels, which are
  // composited without a mask for the clip's edge.
  const Rect box = mappedBounds(t, r.insetBy(-side / 2 - 1, -side / 2 - 1));
  const double k = canvas.scale;
  const double left = std::floor(box.x * k) / k, top = std::floor(box.y * k) / k;
  const double right = std::ceil(box.maxX() * k) / k, bottom = std::ceil(box.maxY() * k) / k;
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, left, top, right - left, bottom - top);
  cairo_clip(cr);
  cairo_push_group(cr);
  setTransform(cr, unit.concatenating(t));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A dashed stroke drawn before must not dot the symbol's lines.
  cairo_set_dash(cr, nullptr, 0, 0);
  setRGBA(cr, {symbol.color.red, symbol.color.green, symbol.color.blue, 1});
  for (const auto& layer : found->layers) {
    const bool erasing =
        layer.mode == SymbolLayer::Mode::eraseFill || layer.mode == SymbolLayer::Mode::eraseStroke;
    cairo_set_operator(cr, erasing ? CAIRO_OPERATOR_CLEAR : CAIRO_OPERATOR_OVER);
    tracePath(cr, layer.path);
    if (layer.mode == SymbolLayer::Mode::fill || layer.mode == SymbolLayer::Mode::eraseFill) {
      cairo_fill(cr);
    } else {
      cairo_set_line_width(cr, layer.lineWidth * symbolStrokeScale(symbol.font.weight));
      cairo_stroke(cr);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(cr, symbol.color.alpha);
  cairo_restore(cr);
}

void CairoRenderer::drawImage(Canvas& canvas, const ImageItem& image, const Transform& t) {
  cairo_t* cr = canvas.cr();
  if (image.bitmap) {
    drawBitmap(cr, image, t, canvas.scale);
    return;
  }
  // No named images are bundled yet: show where one goes.
  missing("image", image.name);
  setTransform(cr, t);
  cairo_rectangle(cr, image.rect.x, image.rect.y, image.rect.width, image.rect.height);
  cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.35);
  cairo_fill(cr);
}

// A bitmap stretched to its rectangle, sampled as the item asks; its edge pixels extend to the
// rectangle's edge rather than fading out.
void CairoRenderer::drawBitmap(cairo_t* cr, const ImageItem& image, const Transform& t,
                               double deviceScale) {
  const Rect& r = image.rect;
  if (!(r.width > 0 && r.height > 0 && std::isfinite(r.width) && std::isfinite(r.height))) return;
  cairo_surface_t* surface = bitmaps_.surfaceFor(image.bitmap);
  if (surface == nullptr) return;
  const double pixelsWide = cairo_image_surface_get_width(surface);
  const double pixelsHigh = cairo_image_surface_get_height(surface);
  cairo_save(cr);
  setTransform(cr, t);
  cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
  cairo_translate(cr, r.x, r.y);
  cairo_scale(cr, r.width / pixelsWide, r.height / pixelsHigh);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_filter_t filter = CAIRO_FILTER_GOOD;
  switch (image.interpolation) {
    case Interpolation::none:
      filter = CAIRO_FILTER_NEAREST;
      break;
    case Interpolation::low:
      filter = CAIRO_FILTER_BILINEAR;
      break;
    case Interpolation::medium:
      filter = CAIRO_FILTER_GOOD;
      break;
    case Interpolation::high: {
      // Cairo's best filter turns enlarged pixels into squares past twice their size; its
      // good one keeps blending them smoothly there, which is what a blurred placeholder
      // blown up from a miniature needs.
      const double magnified = deviceScale * std::sqrt(std::abs(t.a * t.d - t.b * t.c)) *
                               std::min(r.width / pixelsWide, r.height / pixelsHigh);
      filter = magnified > 2 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BEST;
      break;
    }
  }
  cairo_pattern_set_filter(pattern, filter);
  cairo_paint_with_alpha(cr, std::clamp(image.opacity, 0.0, 1.0));
  cairo_restore(cr);
}

void CairoRenderer::missing(const std::string& what, const std::string& name) {
  if (!reported_.insert(what + ":" + name).second) return;
  log_.error("no drawing for %{public}s \"%{public}s\"; drawing a placeholder",
             {platform::logPublic(what), platform::logPublic(name)});
}

}  // namespace ui::backends
