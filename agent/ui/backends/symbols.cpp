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

Path circlePath(double cx, double cy, double r) { return ellipse(cx - r, cy - r, 2 * r, 2 * r); }

Path arc(Point center, double r, double from, double to, bool clockwise) {
  Path p;
  p.moveTo({center.x + r * std::cos(from), center.y + r * std::sin(from)});
  p.addArc(center, r, from, to, clockwise);
  return p;
}

// A head and shoulders at `x` (its middle), `s` the fraction of the full figure.
Path personPath(double x, double y, double s) {
  Path p = circlePath(x, y + 0.22 * s, 0.15 * s);
  p.moveTo({x - 0.3 * s, y + 0.85 * s});
  p.cubicTo({x - 0.28 * s, y + 0.5 * s}, {x + 0.28 * s, y + 0.5 * s}, {x + 0.3 * s, y + 0.85 * s});
  p.close();
  return p;
}

Path cloudPath() {
  Path p = ellipse(0.1, 0.5, 0.3, 0.3);
  p.addEllipse({0.26, 0.36, 0.38, 0.4});
  p.addEllipse({0.5, 0.5, 0.34, 0.3});
  p.addRect({0.25, 0.6, 0.42, 0.2});
  return p;
}

// A bigger cloud than the one behind the sun: three bumps over a flat base.
Path fullCloudPath() {
  Path p = circlePath(0.22, 0.6, 0.18);
  p.addPath(circlePath(0.46, 0.45, 0.25));
  p.addPath(circlePath(0.73, 0.58, 0.2));
  p.addRect({0.22, 0.5, 0.51, 0.28});
  return p;
}

// A bell's body: a dome flaring to a wide lip.
Path bellPath() {
  Path p;
  p.moveTo({0.5, 0.12});
  p.cubicTo({0.68, 0.12}, {0.77, 0.26}, {0.77, 0.44});
  p.lineTo({0.77, 0.6});
  p.cubicTo({0.77, 0.67}, {0.84, 0.71}, {0.88, 0.76});
  p.lineTo({0.12, 0.76});
  p.cubicTo({0.16, 0.71}, {0.23, 0.67}, {0.23, 0.6});
  p.lineTo({0.23, 0.44});
  p.cubicTo({0.23, 0.26}, {0.32, 0.12}, {0.5, 0.12});
  p.close();
  return p;
}

// A leaf pointing up and to the right from its stalk at the bottom left.
Path leafPath() {
  Path p;
  p.moveTo({0.16, 0.84});
  p.cubicTo({0.08, 0.42}, {0.38, 0.12}, {0.9, 0.1});
  p.cubicTo({0.92, 0.58}, {0.6, 0.9}, {0.16, 0.84});
  p.close();
  return p;
}

Path heartPath() {
  Path p;
  p.moveTo({0.5, 0.88});
  p.cubicTo({0.2, 0.66}, {0.06, 0.5}, {0.08, 0.33});
  p.cubicTo({0.1, 0.14}, {0.38, 0.08}, {0.5, 0.28});
  p.cubicTo({0.62, 0.08}, {0.9, 0.14}, {0.92, 0.33});
  p.cubicTo({0.94, 0.5}, {0.8, 0.66}, {0.5, 0.88});
  p.close();
  return p;
}

Path slashPath() { return lines({{0.14, 0.1}, {0.86, 0.9}}); }

// An open box at the bottom with an arrow in or out of it.
Path trayPath() {
  return lines({{0.34, 0.4}, {0.18, 0.4}, {0.18, 0.9}, {0.82, 0.9}, {0.82, 0.4}, {0.66, 0.4}});
}

void addMoreSymbols(std::map<std::string, SymbolDrawing, std::less<>>& s) {
  const double w = 0.08;
  s["arrow.forward"] = s["arrow.right"];
  s["arrow.backward"] = s["arrow.left"];
  s["arrow.down.to.line"] = {{stroke(lines({{0.5, 0.1}, {0.5, 0.66}}), w),
                              stroke(lines({{0.28, 0.45}, {0.5, 0.67}, {0.72, 0.45}}), w),
                              stroke(lines({{0.2, 0.88}, {0.8, 0.88}}), w)}};
  s["arrow.left.and.right"] = {{stroke(lines({{0.1, 0.5}, {0.9, 0.5}}), w),
                                stroke(lines({{0.28, 0.32}, {0.1, 0.5}, {0.28, 0.68}}), w),
                                stroke(lines({{0.72, 0.32}, {0.9, 0.5}, {0.72, 0.68}}), w)}};
  s["arrow.up.right.square"] = {{stroke(rounded(0.12, 0.12, 0.76, 0.76, 0.16), w),
                                 stroke(lines({{0.34, 0.66}, {0.64, 0.36}}), w),
                                 stroke(lines({{0.4, 0.36}, {0.64, 0.36}, {0.64, 0.6}}), w)}};
  {
    Path u;
    u.moveTo({0.8, 0.88});
    u.lineTo({0.8, 0.55});
    u.addArc({0.55, 0.55}, 0.25, 0, -kPi / 2, false);
    u.lineTo({0.18, 0.3});
    s["arrow.uturn.backward"] = {
        {stroke(u, w), stroke(lines({{0.32, 0.16}, {0.18, 0.3}, {0.32, 0.44}}), w)}};
  }
  s["book.fill"] = {{fill(polygon({{0.06, 0.2}, {0.47, 0.26}, {0.47, 0.88}, {0.06, 0.8}})),
                     fill(polygon({{0.94, 0.2}, {0.53, 0.26}, {0.53, 0.88}, {0.94, 0.8}}))}};
  s["bubble.left"] = {{stroke(rounded(0.1, 0.14, 0.8, 0.56, 0.18), w),
                       stroke(lines({{0.26, 0.7}, {0.2, 0.88}, {0.42, 0.7}}), w)}};
  s["message.fill"] = {{fill(ellipse(0.06, 0.12, 0.88, 0.66)),
                        fill(polygon({{0.2, 0.6}, {0.12, 0.9}, {0.42, 0.74}}))}};
  s["checkmark.circle"] = {{stroke(circlePath(0.5, 0.5, 0.42), w), stroke(checkPath(), w)}};
  s["chevron.up.chevron.down"] = {{stroke(lines({{0.3, 0.38}, {0.5, 0.18}, {0.7, 0.38}}), w),
                                   stroke(lines({{0.3, 0.62}, {0.5, 0.82}, {0.7, 0.62}}), w)}};
  s["cloud.fill"] = {{fill(fullCloudPath())}};
  s["bell"] = {{stroke(bellPath(), w), stroke(lines({{0.5, 0.05}, {0.5, 0.12}}), w),
                stroke(arc({0.5, 0.8}, 0.09, 0, kPi, true), w)}};
  s["bell.fill"] = {{fill(bellPath()), stroke(lines({{0.5, 0.05}, {0.5, 0.12}}), w),
                     fill(arc({0.5, 0.8}, 0.1, 0, kPi, true))}};
  s["leaf.fill"] = {{fill(leafPath()), eraseStroke(lines({{0.22, 0.78}, {0.7, 0.3}}), 0.05),
                     stroke(lines({{0.06, 0.94}, {0.22, 0.78}}), w)}};
  s["cloud.sun"] = {{fill(circlePath(0.68, 0.3, 0.16)),
                     erase(cloudPath().transformed(Transform::translation(-0.04, 0.02))),
                     fill(cloudPath().transformed(Transform::translation(-0.04, 0.02)))}};
  s["exclamationmark.circle"] = {{stroke(circlePath(0.5, 0.5, 0.42), w),
                                  stroke(lines({{0.5, 0.26}, {0.5, 0.56}}), w),
                                  fill(circlePath(0.5, 0.71, 0.055))}};
  s["info.circle"] = {{stroke(circlePath(0.5, 0.5, 0.42), w),
                       stroke(lines({{0.5, 0.44}, {0.5, 0.74}}), w),
                       fill(circlePath(0.5, 0.29, 0.055))}};
  {
    Path q = arc({0.5, 0.4}, 0.14, kPi, 2.5 * kPi, true);
    q.lineTo({0.5, 0.6});
    s["questionmark.circle"] = {
        {stroke(circlePath(0.5, 0.5, 0.42), w), stroke(q, w), fill(circlePath(0.5, 0.73, 0.055))}};
  }
  {
    Path eye;
    eye.moveTo({0.04, 0.5});
    eye.quadTo({0.5, 0.06}, {0.96, 0.5});
    eye.quadTo({0.5, 0.94}, {0.04, 0.5});
    eye.close();
    s["eye.fill"] = {
        {fill(eye), erase(circlePath(0.5, 0.5, 0.16)), fill(circlePath(0.5, 0.5, 0.09))}};
    s["eye.slash.fill"] = {{fill(eye), erase(circlePath(0.5, 0.5, 0.16)),
                            fill(circlePath(0.5, 0.5, 0.09)), eraseStroke(slashPath(), 0.2),
                            stroke(slashPath(), w)}};
  }
  s["face.smiling"] = {{stroke(circlePath(0.5, 0.5, 0.42), w), fill(circlePath(0.36, 0.4, 0.06)),
                        fill(circlePath(0.64, 0.4, 0.06)),
                        stroke(arc({0.5, 0.5}, 0.22, 0.2 * kPi, 0.8 * kPi, true), w)}};
  s["flag.fill"] = {
      {stroke(lines({{0.2, 0.08}, {0.2, 0.94}}), w),
       fill(polygon({{0.2, 0.1}, {0.84, 0.1}, {0.7, 0.33}, {0.84, 0.56}, {0.2, 0.56}}))}};
  s["heart.fill"] = {{fill(heartPath())}};
  s["heart"] = {{stroke(heartPath(), w)}};
  s["key.fill"] = {{fill(circlePath(0.28, 0.5, 0.2)), erase(circlePath(0.22, 0.5, 0.06)),
                    fill(rounded(0.4, 0.44, 0.52, 0.12, 0.03)),
                    fill(rounded(0.72, 0.5, 0.08, 0.18, 0.02)),
                    fill(rounded(0.84, 0.5, 0.08, 0.14, 0.02))}};
  s["largecircle.fill.circle"] = {
      {stroke(circlePath(0.5, 0.5, 0.42), w), fill(circlePath(0.5, 0.5, 0.24))}};
  s["laptopcomputer.and.iphone"] = {{stroke(rounded(0.1, 0.22, 0.54, 0.38, 0.04), 0.06),
                                     stroke(lines({{0.04, 0.7}, {0.66, 0.7}}), 0.07),
                                     stroke(rounded(0.72, 0.4, 0.22, 0.4, 0.05), 0.06)}};
  s["location.north.circle"] = {
      {stroke(circlePath(0.5, 0.5, 0.42), w),
       fill(polygon({{0.5, 0.22}, {0.68, 0.72}, {0.5, 0.6}, {0.32, 0.72}}))}};
  s["lock.open"] = {{stroke(rounded(0.2, 0.46, 0.6, 0.44, 0.08), w), stroke(openShacklePath(), w)}};
  s["macwindow.badge.plus"] = {{stroke(rounded(0.06, 0.14, 0.7, 0.58, 0.08), 0.06),
                                stroke(lines({{0.06, 0.3}, {0.76, 0.3}}), 0.06),
                                erase(circlePath(0.76, 0.74, 0.22)),
                                stroke(lines({{0.76, 0.6}, {0.76, 0.88}}), 0.07),
                                stroke(lines({{0.62, 0.74}, {0.9, 0.74}}), 0.07)}};
  s["mic.fill"] = {{fill(rounded(0.37, 0.06, 0.26, 0.52, 0.13)),
                    stroke(arc({0.5, 0.42}, 0.24, 0, kPi, true), w),
                    stroke(lines({{0.5, 0.66}, {0.5, 0.9}}), w)}};
  {
    SymbolDrawing moon = s["moon.fill"];
    Path star = polygon({{0.8, 0.06},
                         {0.84, 0.16},
                         {0.94, 0.2},
                         {0.84, 0.24},
                         {0.8, 0.34},
                         {0.76, 0.24},
                         {0.66, 0.2},
                         {0.76, 0.16}});
    moon.layers.push_back(fill(star));
    s["moon.stars.fill"] = moon;
  }
  s["music.note"] = {{fill(ellipse(0.2, 0.66, 0.32, 0.22)),
                      stroke(lines({{0.5, 0.77}, {0.5, 0.1}}), w),
                      stroke(lines({{0.5, 0.1}, {0.78, 0.24}}), w)}};
  s["network.slash"] = {{stroke(circlePath(0.5, 0.5, 0.4), 0.06),
                         stroke(ellipse(0.32, 0.1, 0.36, 0.8), 0.06),
                         stroke(lines({{0.1, 0.5}, {0.9, 0.5}}), 0.06),
                         eraseStroke(slashPath(), 0.2), stroke(slashPath(), w)}};
  s["note.text"] = {{stroke(rounded(0.16, 0.08, 0.68, 0.84, 0.08), w),
                     stroke(lines({{0.3, 0.32}, {0.7, 0.32}}), 0.06),
                     stroke(lines({{0.3, 0.5}, {0.7, 0.5}}), 0.06),
                     stroke(lines({{0.3, 0.68}, {0.56, 0.68}}), 0.06)}};
  s["paperplane.fill"] = {{fill(polygon({{0.06, 0.46}, {0.94, 0.08}, {0.6, 0.92}, {0.46, 0.56}})),
                           eraseStroke(lines({{0.46, 0.56}, {0.94, 0.08}}), 0.04)}};
  s["person.fill"] = {{fill(personPath(0.5, 0.04, 1))}};
  s["person.crop.circle"] = {
      {stroke(circlePath(0.5, 0.5, 0.42), w), fill(personPath(0.5, 0.14, 0.72))}};
  s["person.2"] = {
      {stroke(personPath(0.34, 0.12, 0.8), 0.06), stroke(personPath(0.7, 0.06, 0.7), 0.06)}};
  s["person.3.fill"] = {{fill(personPath(0.2, 0.2, 0.6)), fill(personPath(0.8, 0.2, 0.6)),
                         erase(personPath(0.5, 0.06, 0.84)), fill(personPath(0.5, 0.1, 0.76))}};
  s["person.badge.plus"] = {{fill(personPath(0.4, 0.08, 0.84)), erase(circlePath(0.78, 0.72, 0.2)),
                             stroke(lines({{0.78, 0.6}, {0.78, 0.84}}), 0.07),
                             stroke(lines({{0.66, 0.72}, {0.9, 0.72}}), 0.07)}};
  s["person.badge.key"] = {{fill(personPath(0.4, 0.08, 0.84)), erase(circlePath(0.76, 0.72, 0.22)),
                            stroke(circlePath(0.7, 0.66, 0.08), 0.05),
                            stroke(lines({{0.76, 0.72}, {0.9, 0.86}}), 0.06)}};
  {
    Path handset;
    handset.moveTo({0.24, 0.12});
    handset.cubicTo({0.06, 0.44}, {0.5, 0.9}, {0.84, 0.76});
    s["phone.fill"] = {{stroke(handset, 0.16)}};
  }
  s["pin.fill"] = {
      {fill(circlePath(0.5, 0.28, 0.2)), fill(polygon({{0.42, 0.44}, {0.58, 0.44}, {0.5, 0.94}}))}};
  s["puzzlepiece.extension.fill"] = {{fill(rounded(0.12, 0.3, 0.58, 0.58, 0.06)),
                                      fill(circlePath(0.41, 0.24, 0.11)),
                                      fill(circlePath(0.76, 0.59, 0.11))}};
  s["quote.opening"] = {{fill(circlePath(0.3, 0.56, 0.14)), fill(circlePath(0.68, 0.56, 0.14)),
                         stroke(arc({0.44, 0.56}, 0.28, kPi, 1.4 * kPi, true), 0.08),
                         stroke(arc({0.82, 0.56}, 0.28, kPi, 1.4 * kPi, true), 0.08)}};
  s["shield.slash"] = {
      {stroke(shieldPath(), w), eraseStroke(slashPath(), 0.2), stroke(slashPath(), w)}};
  s["square.and.arrow.up"] = {{stroke(trayPath(), w), stroke(lines({{0.5, 0.08}, {0.5, 0.62}}), w),
                               stroke(lines({{0.32, 0.26}, {0.5, 0.08}, {0.68, 0.26}}), w)}};
  s["square.and.arrow.down"] = {{stroke(trayPath(), w),
                                 stroke(lines({{0.5, 0.06}, {0.5, 0.64}}), w),
                                 stroke(lines({{0.32, 0.46}, {0.5, 0.64}, {0.68, 0.46}}), w)}};
  s["square.on.square"] = {
      {stroke(rounded(0.1, 0.3, 0.56, 0.56, 0.1), w),
       stroke(lines({{0.34, 0.2}, {0.34, 0.14}, {0.9, 0.14}, {0.9, 0.66}, {0.76, 0.66}}), w)}};
  s["stop.fill"] = {{fill(rounded(0.18, 0.18, 0.64, 0.64, 0.1))}};
  s["sun.max"] = {{stroke(circlePath(0.5, 0.5, 0.2), w), stroke(sunRays(), w)}};
  {
    Path waves;
    for (double r : {0.2, 0.4, 0.6})
      waves.addPath(arc({0.5, 0.84}, r, -0.75 * kPi, -0.25 * kPi, true));
    s["wifi"] = {{stroke(waves, w), fill(circlePath(0.5, 0.84, 0.06))}};
    s["wifi.slash"] = {{stroke(waves, w), fill(circlePath(0.5, 0.84, 0.06)),
                        eraseStroke(slashPath(), 0.2), stroke(slashPath(), w)}};
  }
  s["chart.line.uptrend.xyaxis"] = {
      {stroke(lines({{0.1, 0.08}, {0.1, 0.9}, {0.92, 0.9}}), 0.07),
       stroke(lines({{0.22, 0.7}, {0.42, 0.48}, {0.58, 0.6}, {0.86, 0.24}}), 0.07)}};
  s["camera.macro"] = {{fill(polygon({{0.3, 0.16},
                                      {0.4, 0.28},
                                      {0.5, 0.1},
                                      {0.6, 0.28},
                                      {0.7, 0.16},
                                      {0.7, 0.4},
                                      {0.5, 0.52},
                                      {0.3, 0.4}})),
                        stroke(lines({{0.5, 0.5}, {0.5, 0.92}}), 0.07),
                        stroke(arc({0.28, 0.6}, 0.22, 0, 0.5 * kPi, true), 0.06)}};
  s["hand.raised"] = {{stroke(rounded(0.24, 0.46, 0.54, 0.46, 0.18), w),
                       stroke(lines({{0.32, 0.5}, {0.32, 0.22}}), w),
                       stroke(lines({{0.44, 0.46}, {0.44, 0.1}}), w),
                       stroke(lines({{0.56, 0.46}, {0.56, 0.12}}), w),
                       stroke(lines({{0.68, 0.5}, {0.68, 0.24}}), w),
                       stroke(lines({{0.24, 0.66}, {0.1, 0.5}}), w)}};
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
  addMoreSymbols(s);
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
