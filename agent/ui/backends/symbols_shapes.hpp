#pragma once

// The pieces the symbol drawings are made of: path builders in the unit square, the four
// kinds of layer, and the outlines more than one family of symbols shares. Only the
// symbols_*.cpp files use this header.

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "agent/ui/backends/symbols.hpp"

namespace ui::backends::symbol_drawing {

constexpr double kPi = std::numbers::pi;
// The stroke of the outlined symbols; the few one-stroke marks (checkmark, chevrons) are
// a little heavier so that they hold their own beside text of the same size.
constexpr double kLine = 0.08;

// One row of the name table: a symbol's name and the function that draws it.
struct SymbolEntry {
  std::string_view name;
  SymbolDrawing (*draw)();
};

// The families, one per source file.
std::vector<SymbolEntry> arrowSymbols();
std::vector<SymbolEntry> markSymbols();
std::vector<SymbolEntry> deviceSymbols();
std::vector<SymbolEntry> objectSymbols();
std::vector<SymbolEntry> livingSymbols();

inline Path lines(const std::vector<Point>& points) {
  Path p;
  p.addLines(points);
  return p;
}

inline Path polygon(const std::vector<Point>& points) {
  Path p = lines(points);
  p.close();
  return p;
}

inline Path ellipse(double x, double y, double w, double h) {
  Path p;
  p.addEllipse({x, y, w, h});
  return p;
}

inline Path circlePath(double cx, double cy, double r) {
  return ellipse(cx - r, cy - r, 2 * r, 2 * r);
}

inline Path rounded(double x, double y, double w, double h, double r) {
  return roundedRectPath({x, y, w, h}, CornerRadii::all(r), RoundedCornerStyle::continuous);
}

// An open arc starting a subpath of its own, so that arcs can be added to one path.
inline Path arc(Point center, double r, double from, double to, bool clockwise) {
  Path p;
  p.moveTo({center.x + r * std::cos(from), center.y + r * std::sin(from)});
  p.addArc(center, r, from, to, clockwise);
  return p;
}

inline SymbolLayer stroke(Path p, double width = kLine) {
  return {SymbolLayer::Mode::stroke, std::move(p), width};
}
inline SymbolLayer fill(Path p) { return {SymbolLayer::Mode::fill, std::move(p), 0}; }
inline SymbolLayer erase(Path p) { return {SymbolLayer::Mode::eraseFill, std::move(p), 0}; }
inline SymbolLayer eraseStroke(Path p, double width = kLine) {
  return {SymbolLayer::Mode::eraseStroke, std::move(p), width};
}

inline Path checkPath() { return lines({{0.24, 0.52}, {0.43, 0.71}, {0.77, 0.31}}); }

inline Path crossPath() {
  Path p = lines({{0.3, 0.3}, {0.7, 0.7}});
  p.addPath(lines({{0.7, 0.3}, {0.3, 0.7}}));
  return p;
}

// The stroke that crosses out a symbol, top left to bottom right.
inline Path slashPath() { return lines({{0.14, 0.1}, {0.86, 0.9}}); }

// Crosses `drawing` out: a gap cut around the slash, then the slash.
inline SymbolDrawing slashed(SymbolDrawing drawing) {
  drawing.layers.push_back(eraseStroke(slashPath(), 0.2));
  drawing.layers.push_back(stroke(slashPath()));
  return drawing;
}

// A five-pointed star around (cx, cy), `r` to its points.
inline Path starPath(double cx, double cy, double r) {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? r : r * (0.19 / 0.45);
    const double a = -kPi / 2 + i * kPi / 5;
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return polygon(pts);
}

// A four-pointed sparkle around (cx, cy) with curved sides, `r` to its points.
inline Path sparklePath(double cx, double cy, double r) {
  const double k = r * 0.12;
  Path p;
  p.moveTo({cx, cy - r});
  p.quadTo({cx + k, cy - k}, {cx + r, cy});
  p.quadTo({cx + k, cy + k}, {cx, cy + r});
  p.quadTo({cx - k, cy + k}, {cx - r, cy});
  p.quadTo({cx - k, cy - k}, {cx, cy - r});
  p.close();
  return p;
}

// A head and shoulders at `x` (its middle), `s` the fraction of the full figure.
inline Path personPath(double x, double y, double s) {
  Path p = circlePath(x, y + 0.22 * s, 0.15 * s);
  p.moveTo({x - 0.3 * s, y + 0.85 * s});
  p.cubicTo({x - 0.28 * s, y + 0.5 * s}, {x + 0.28 * s, y + 0.5 * s}, {x + 0.3 * s, y + 0.85 * s});
  p.close();
  return p;
}

}  // namespace ui::backends::symbol_drawing
