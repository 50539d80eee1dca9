#include "agent/ui/backends/symbols.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>

namespace ui::backends {

namespace {

using Mode = SymbolLayer::Mode;
constexpr double kPi = std::numbers::pi;

Path lines(std::vector<Point> points) {
  Path p;
  p.addLines(points);
  return p;
}

Path ellipse(double x, double y, double w, double h) {
  Path p;
  p.addEllipse({x, y, w, h});
  return p;
}

Path rounded(double x, double y, double w, double h, double r) {
  return roundedRectPath({x, y, w, h}, CornerRadii::all(r), RoundedCornerStyle::continuous);
}

Path polygon(std::vector<Point> points) {
  Path p = lines(std::move(points));
  p.close();
  return p;
}

SymbolLayer stroke(Path p, double width = 0.1) { return {Mode::stroke, std::move(p), width}; }
SymbolLayer fill(Path p) { return {Mode::fill, std::move(p), 0}; }
SymbolLayer erase(Path p) { return {Mode::eraseFill, std::move(p), 0}; }
SymbolLayer eraseStroke(Path p, double width = 0.1) {
  return {Mode::eraseStroke, std::move(p), width};
}

Path checkPath() { return lines({{0.24, 0.52}, {0.43, 0.71}, {0.77, 0.31}}); }
Path crossPath() {
  Path p = lines({{0.3, 0.3}, {0.7, 0.7}});
  p.addPath(lines({{0.7, 0.3}, {0.3, 0.7}}));
  return p;
}

Path shieldPath() {
  Path p;
  p.moveTo({0.5, 0.08});
  p.cubicTo({0.62, 0.16}, {0.75, 0.2}, {0.86, 0.2});
  p.cubicTo({0.88, 0.56}, {0.76, 0.8}, {0.5, 0.94});
  p.cubicTo({0.24, 0.8}, {0.12, 0.56}, {0.14, 0.2});
  p.cubicTo({0.25, 0.2}, {0.38, 0.16}, {0.5, 0.08});
  p.close();
  return p;
}

Path flamePath() {
  Path p;
  p.moveTo({0.5, 0.05});
  p.cubicTo({0.58, 0.25}, {0.84, 0.4}, {0.84, 0.63});
  p.cubicTo({0.84, 0.83}, {0.69, 0.95}, {0.5, 0.95});
  p.cubicTo({0.31, 0.95}, {0.16, 0.83}, {0.16, 0.63});
  p.cubicTo({0.16, 0.48}, {0.26, 0.38}, {0.32, 0.33});
  p.cubicTo({0.33, 0.43}, {0.37, 0.49}, {0.43, 0.52});
  p.cubicTo({0.4, 0.36}, {0.43, 0.18}, {0.5, 0.05});
  p.close();
  return p;
}

Path shacklePath() {
  Path p;
  p.moveTo({0.3, 0.46});
  p.lineTo({0.3, 0.32});
  p.addArc({0.5, 0.32}, 0.2, kPi, 2 * kPi, true);
  p.lineTo({0.7, 0.46});
  return p;
}

// The shackle lifted free of the body on its right.
Path openShacklePath() {
  Path p;
  p.moveTo({0.3, 0.46});
  p.lineTo({0.3, 0.26});
  p.addArc({0.5, 0.26}, 0.2, kPi, 2 * kPi, true);
  p.lineTo({0.7, 0.32});
  return p;
}

Path trianglePath() { return polygon({{0.5, 0.1}, {0.93, 0.86}, {0.07, 0.86}}); }

Path exclamationBar() { return lines({{0.5, 0.36}, {0.5, 0.6}}); }

Path starPath() {
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 0.45 : 0.19;
    const double a = -kPi / 2 + i * kPi / 5;
    pts.push_back({0.5 + r * std::cos(a), 0.53 + r * std::sin(a)});
  }
  return polygon(pts);
}

Path sunRays() {
  Path p;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    p.addPath(lines({{0.5 + 0.34 * std::cos(a), 0.5 + 0.34 * std::sin(a)},
                     {0.5 + 0.46 * std::cos(a), 0.5 + 0.46 * std::sin(a)}}));
  }
  return p;
}

Path clockwiseArrow() {
  Path p;
  p.moveTo({0.5 + 0.3 * std::cos(-kPi / 3), 0.54 + 0.3 * std::sin(-kPi / 3)});
  p.addArc({0.5, 0.54}, 0.3, -kPi / 3, -kPi / 3 - 1.7 * kPi, false);
  return p;
}

std::map<std::string, SymbolDrawing, std::less<>> buildSymbols() {
  std::map<std::string, SymbolDrawing, std::less<>> s;
  s["checkmark"] = {{stroke(checkPath(), 0.12)}};
  s["xmark"] = {{stroke(crossPath(), 0.11)}};
  s["plus"] = {{stroke(lines({{0.5, 0.2}, {0.5, 0.8}}), 0.11),
                stroke(lines({{0.2, 0.5}, {0.8, 0.5}}), 0.11)}};
  s["minus"] = {{stroke(lines({{0.2, 0.5}, {0.8, 0.5}}), 0.11)}};
  s["chevron.down"] = {{stroke(lines({{0.2, 0.37}, {0.5, 0.67}, {0.8, 0.37}}), 0.11)}};
  s["chevron.up"] = {{stroke(lines({{0.2, 0.63}, {0.5, 0.33}, {0.8, 0.63}}), 0.11)}};
  s["chevron.forward"] = {{stroke(lines({{0.37, 0.2}, {0.67, 0.5}, {0.37, 0.8}}), 0.11)}};
  s["chevron.backward"] = {{stroke(lines({{0.63, 0.2}, {0.33, 0.5}, {0.63, 0.8}}), 0.11)}};
  s["chevron.right"] = s["chevron.forward"];
  s["chevron.left"] = s["chevron.backward"];
  s["arrow.right"] = {{stroke(lines({{0.15, 0.5}, {0.82, 0.5}}), 0.1),
                       stroke(lines({{0.56, 0.24}, {0.82, 0.5}, {0.56, 0.76}}), 0.1)}};
  s["arrow.left"] = {{stroke(lines({{0.85, 0.5}, {0.18, 0.5}}), 0.1),
                      stroke(lines({{0.44, 0.24}, {0.18, 0.5}, {0.44, 0.76}}), 0.1)}};
  s["arrow.up"] = {{stroke(lines({{0.5, 0.85}, {0.5, 0.18}}), 0.1),
                    stroke(lines({{0.24, 0.44}, {0.5, 0.18}, {0.76, 0.44}}), 0.1)}};
  s["arrow.down"] = {{stroke(lines({{0.5, 0.15}, {0.5, 0.82}}), 0.1),
                      stroke(lines({{0.24, 0.56}, {0.5, 0.82}, {0.76, 0.56}}), 0.1)}};
  s["arrow.clockwise"] = {
      {stroke(clockwiseArrow(), 0.09), fill(polygon({{0.56, 0.1}, {0.8, 0.26}, {0.55, 0.38}}))}};
  s["shield"] = {{stroke(shieldPath(), 0.08)}};
  s["shield.fill"] = {{fill(shieldPath())}};
  s["checkmark.shield.fill"] = {{fill(shieldPath()), eraseStroke(checkPath(), 0.1)}};
  s["lock"] = {{stroke(rounded(0.2, 0.46, 0.6, 0.44, 0.08), 0.08), stroke(shacklePath(), 0.09)}};
  s["lock.fill"] = {{fill(rounded(0.18, 0.44, 0.64, 0.48, 0.08)), stroke(shacklePath(), 0.1)}};
  s["lock.open.fill"] = {
      {fill(rounded(0.18, 0.44, 0.64, 0.48, 0.08)), stroke(openShacklePath(), 0.1)}};
  s["moon.fill"] = {{fill(ellipse(0.1, 0.1, 0.8, 0.8)), erase(ellipse(0.32, -0.02, 0.7, 0.7))}};
  s["moon"] = {
      {stroke(ellipse(0.12, 0.12, 0.76, 0.76), 0.08), erase(ellipse(0.34, 0.0, 0.68, 0.68))}};
  s["flame.fill"] = {{fill(flamePath())}};
  s["flame"] = {{stroke(flamePath(), 0.08)}};
  s["play.fill"] = {{fill(polygon({{0.28, 0.15}, {0.84, 0.5}, {0.28, 0.85}}))}};
  s["pause.fill"] = {
      {fill(rounded(0.22, 0.15, 0.19, 0.7, 0.05)), fill(rounded(0.59, 0.15, 0.19, 0.7, 0.05))}};
  s["circle"] = {{stroke(ellipse(0.1, 0.1, 0.8, 0.8), 0.08)}};
  s["circle.fill"] = {{fill(ellipse(0.08, 0.08, 0.84, 0.84))}};
  s["checkmark.circle.fill"] = {
      {fill(ellipse(0.05, 0.05, 0.9, 0.9)), eraseStroke(checkPath(), 0.1)}};
  s["xmark.circle.fill"] = {{fill(ellipse(0.05, 0.05, 0.9, 0.9)), eraseStroke(crossPath(), 0.1)}};
  s["exclamationmark.triangle"] = {{stroke(trianglePath(), 0.08), stroke(exclamationBar(), 0.09),
                                    fill(ellipse(0.45, 0.68, 0.1, 0.1))}};
  s["exclamationmark.triangle.fill"] = {{fill(trianglePath()), eraseStroke(exclamationBar(), 0.09),
                                         erase(ellipse(0.45, 0.68, 0.1, 0.1))}};
  s["star.fill"] = {{fill(starPath())}};
  s["sun.max.fill"] = {{fill(ellipse(0.28, 0.28, 0.44, 0.44)), stroke(sunRays(), 0.08)}};
  s["crown.fill"] = {{fill(polygon({{0.1, 0.3},
                                    {0.32, 0.52},
                                    {0.5, 0.22},
                                    {0.68, 0.52},
                                    {0.9, 0.3},
                                    {0.82, 0.8},
                                    {0.18, 0.8}}))}};
  return s;
}

const std::map<std::string, SymbolDrawing, std::less<>>& symbols() {
  static const auto table = buildSymbols();
  return table;
}

}  // namespace

const SymbolDrawing* findSymbol(std::string_view name) {
  const auto& table = symbols();
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string_view> symbolNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, drawing] : symbols()) names.push_back(name);
  return names;
}

SymbolDrawing placeholderSymbol() {
  Path box;
  box.addRect({0.1, 0.1, 0.8, 0.8});
  return {{stroke(box, 0.08), stroke(crossPath(), 0.06)}};
}

}  // namespace ui::backends
