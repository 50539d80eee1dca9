#include "agent/kit/design/art/svg_path.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

namespace MarvaneDesign {

namespace {

using ui::Point;

class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  void skipSeparators() {
    while (pos_ < data_.size() &&
           (std::isspace(static_cast<unsigned char>(data_[pos_])) || data_[pos_] == ','))
      ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= data_.size();
  }
  bool atNumber() {
    skipSeparators();
    if (pos_ >= data_.size()) return false;
    const char c = data_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  char command() { return data_[pos_++]; }

  double number() {
    if (!atNumber()) throw missing();
    std::size_t end = pos_;
    if (data_[end] == '-' || data_[end] == '+') ++end;
    bool digits = false, point = false;
    for (; end < data_.size(); ++end) {
      const char c = data_[end];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits = true;
      } else if (c == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    if (!digits) throw missing();
    if (end < data_.size() && (data_[end] == 'e' || data_[end] == 'E')) {
      std::size_t exp = end + 1;
      if (exp < data_.size() && (data_[exp] == '-' || data_[exp] == '+')) ++exp;
      if (exp < data_.size() && std::isdigit(static_cast<unsigned char>(data_[exp]))) {
        end = exp;
        while (end < data_.size() && std::isdigit(static_cast<unsigned char>(data_[end]))) ++end;
      }
    }
    const std::string text(data_.substr(pos_, end - pos_));
    pos_ = end;
    return std::strtod(text.c_str(), nullptr);
  }

  // An arc's flag: one character, so "01" reads as two flags.
  bool flag() {
    skipSeparators();
    if (pos_ >= data_.size() || (data_[pos_] != '0' && data_[pos_] != '1')) throw missing();
    return data_[pos_++] == '1';
  }

 private:
  SVGPathError missing() const {
    return SVGPathError(SVGPathError::Kind::missingNumber,
                        "path data lacks a number at " + std::to_string(pos_));
  }
  std::string_view data_;
  std::size_t pos_ = 0;
};

// The arc from `from` to `to` on an ellipse of radii rx, ry turned by `degrees`, as SVG
// draws it (endpoint parameters to centre parameters), in cubic pieces.
void addArc(ui::Path& path, Point from, double rx, double ry, double degrees, bool large,
            bool sweep, Point to) {
  if (from == to) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    path.lineTo(to);
    return;
  }
  const double phi = degrees * std::numbers::pi / 180, cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  const double scale = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (scale > 1) {
    rx *= std::sqrt(scale);
    ry *= std::sqrt(scale);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = std::sqrt(std::max(0.0, num / den));
  if (large == sweep) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2;
  const double cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double sweepAngle = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  if (!sweep && sweepAngle > 0) sweepAngle -= 2 * std::numbers::pi;
  if (sweep && sweepAngle < 0) sweepAngle += 2 * std::numbers::pi;

  const int pieces = std::max(
      1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (std::numbers::pi / 2) - 1e-9)));
  const double step = sweepAngle / pieces;
  const double handle = 4.0 / 3.0 * std::tan(step / 4);
  auto onEllipse = [&](double t) {
    return Point{cx + rx * cs * std::cos(t) - ry * sn * std::sin(t),
                 cy + rx * sn * std::cos(t) + ry * cs * std::sin(t)};
  };
  auto derivative = [&](double t) {
    return Point{-rx * cs * std::sin(t) - ry * sn * std::cos(t),
                 -rx * sn * std::sin(t) + ry * cs * std::cos(t)};
  };
  double t = start;
  for (int i = 0; i < pieces; ++i) {
    const double t2 = t + step;
    const Point p1 = onEllipse(t), p2 = i + 1 == pieces ? to : onEllipse(t2);
    const Point d1 = derivative(t), d2 = derivative(t2);
    path.cubicTo({p1.x + handle * d1.x, p1.y + handle * d1.y},
                 {p2.x - handle * d2.x, p2.y - handle * d2.y}, p2);
    t = t2;
  }
}

}  // namespace

ui::Path svgPath(std::string_view data) {
  ui::Path path;
  Reader in(data);
  Point current{}, start{};
  // The second control point of the last cubic, which a smooth cubic mirrors.
  std::optional<Point> lastControl;
  char last = 0;
  while (!in.atEnd()) {
    char cmd = last;
    if (!in.atNumber()) {
      cmd = in.command();
    } else if (last == 0) {
      throw SVGPathError(SVGPathError::Kind::unknownCommand,
                         "path data has a number without a command");
    }
    const bool relative = std::islower(static_cast<unsigned char>(cmd)) != 0;
    const Point base = relative ? current : Point{0, 0};
    auto point = [&] {
      const double x = in.number();
      const double y = in.number();
      return Point{base.x + x, base.y + y};
    };
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    std::optional<Point> control;
    switch (upper) {
      case 'M':
        current = start = point();
        path.moveTo(current);
        cmd = relative ? 'l' : 'L';  // pairs after a move are lines
        break;
      case 'L':
        current = point();
        path.lineTo(current);
        break;
      case 'H':
        current.x = (relative ? current.x : 0) + in.number();
        path.lineTo(current);
        break;
      case 'V':
        current.y = (relative ? current.y : 0) + in.number();
        path.lineTo(current);
        break;
      case 'C': {
        const Point c1 = point(), c2 = point();
        current = point();
        path.cubicTo(c1, c2, current);
        control = c2;
        break;
      }
      case 'S': {
        const Point c1 = lastControl
                             ? Point{2 * current.x - lastControl->x, 2 * current.y - lastControl->y}
                             : current;
        const Point c2 = point();
        current = point();
        path.cubicTo(c1, c2, current);
        control = c2;
        break;
      }
      case 'Q': {
        const Point c = point();
        current = point();
        path.quadTo(c, current);
        break;
      }
      case 'A': {
        const double rx = in.number(), ry = in.number(), rotation = in.number();
        const bool large = in.flag(), sweep = in.flag();
        const Point to = point();
        addArc(path, current, rx, ry, rotation, large, sweep, to);
        current = to;
        break;
      }
      case 'Z':
        path.close();
        current = start;
        cmd = 0;  // a close takes no numbers: one after it has no command
        break;
      default:
        throw SVGPathError(SVGPathError::Kind::unknownCommand,
                           std::string("unknown path command '") + cmd + "'");
    }
    lastControl = control;
    last = cmd;
  }
  return path;
}

}  // namespace MarvaneDesign
