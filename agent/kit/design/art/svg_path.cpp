#include "agent/kit/design/art/svg_path.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/characters.hpp"

namespace MarvaneDesign {

namespace {

using ui::Point;

bool finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The token as one decimal number in the C locale's syntax: an optional minus, digits with at
// most one full stop (digits on at least one side), an optional exponent with an optional
// minus and at least one digit. Nothing when the token is anything else, or when the number
// lies beyond a double's range; a number too small for a double reads as zero.
std::optional<double> number(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  std::size_t whole = 0, fraction = 0, leadingZeros = 0, fractionZeros = 0;
  bool seenNonZero = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    if (t[i] != '0') seenNonZero = true;
    if (!seenNonZero) ++leadingZeros;
    ++whole, ++i;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      if (t[i] != '0') seenNonZero = true;
      if (!seenNonZero) ++fractionZeros;
      ++fraction, ++i;
    }
  }
  if (whole + fraction == 0) return std::nullopt;
  long exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    const bool negative = i < t.size() && t[i] == '-';
    if (negative) ++i;
    const std::size_t digits = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      exponent = std::min(exponent * 10 + (t[i] - '0'), 100000L);
      ++i;
    }
    if (i == digits) return std::nullopt;
    if (negative) exponent = -exponent;
  }
  if (i != t.size()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (end != t.data() + t.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Overflow or underflow: the decimal exponent of the leading digit tells which.
    const long magnitude = leadingZeros < whole ? exponent + static_cast<long>(whole - leadingZeros)
                                                : exponent - static_cast<long>(fractionZeros);
    if (magnitude > 0) return std::nullopt;
    return t.front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// An SVG arc's two flags: the larger of the two arcs through the ends, and the one that turns
// the positive way.
struct ArcFlags {
  bool large = false;
  bool sweep = false;
};

// The arc from p1 to p2 as SVG draws it: endpoint parameters to centre parameters, then
// cubic pieces of at most a quarter turn, the last ending exactly at p2.
void addArc(ui::Path& path, Point p1, double rx, double ry, double degrees, ArcFlags flags,
            Point p2) {
  const bool large = flags.large;
  const bool sweep = flags.sweep;
  if (p1 == p2) return;
  if (!finite(p1) || !finite(p2) || !std::isfinite(rx) || !std::isfinite(ry) ||
      !std::isfinite(degrees)) {
    if (finite(p2)) path.lineTo(p2);
    return;
  }
  if (rx == 0 || ry == 0) {
    path.lineTo(p2);
    return;
  }
  const double pi = std::numbers::pi;
  const double phi = degrees * pi / 180, cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (p1.x - p2.x) / 2, dy = (p1.y - p2.y) / 2;
  const double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
  rx = std::abs(rx);
  ry = std::abs(ry);
  const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  if (large == sweep) k = -k;
  const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
  const double cx = cs * cx1 - sn * cy1 + (p1.x + p2.x) / 2;
  const double cy = sn * cx1 + cs * cy1 + (p1.y + p2.y) / 2;
  const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
  const double theta1 = std::atan2(uy, ux);
  double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  if (sweep && delta < 0) delta += 2 * pi;
  if (!sweep && delta > 0) delta -= 2 * pi;
  // Radii so large that their squares overflow leave nothing to draw a curve with.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta1) || !std::isfinite(delta) ||
      !std::isfinite(rx) || !std::isfinite(ry)) {
    path.lineTo(p2);
    return;
  }
  const int n = std::clamp(static_cast<int>(std::ceil(std::abs(delta) / (pi / 2))), 1, 4);
  const double step = delta / n, t = 4.0 / 3.0 * std::tan(step / 4);
  const auto at = [&](double a) {
    return Point{cx + rx * cs * std::cos(a) - ry * sn * std::sin(a),
                 cy + rx * sn * std::cos(a) + ry * cs * std::sin(a)};
  };
  const auto slope = [&](double a) {
    return Point{-rx * cs * std::sin(a) - ry * sn * std::cos(a),
                 -rx * sn * std::sin(a) + ry * cs * std::cos(a)};
  };
  for (int i = 0; i < n; ++i) {
    const double a = theta1 + i * step, b = a + step;
    const Point start = at(a), d1 = slope(a), d2 = slope(b);
    const Point end = i + 1 == n ? p2 : at(b);
    path.cubicTo({start.x + t * d1.x, start.y + t * d1.y}, {end.x - t * d2.x, end.y - t * d2.y},
                 end);
  }
}

// One call's state: the path so far, the pen, and the command whose numbers are gathered.
class Parser {
 public:
  void letter(char32_t c) {
    finishToken();
    execute();
    command_ = c;
  }
  void minus() {
    if (!token_.empty() && token_.back() != 'e' && token_.back() != 'E') finishToken();
    token_ += '-';
  }
  void stop() {
    if (token_.find('.') != std::string::npos) finishToken();
    token_ += '.';
  }
  // A digit 0 to 9 or an exponent letter goes in as itself; any other numeral spoils the
  // token, which then reads as no number.
  void numeral(char32_t c) {
    if (c < 0x80)
      token_ += static_cast<char>(c);
    else
      token_ += '\x01';
  }
  void separator() { finishToken(); }
  ui::Path finish() {
    finishToken();
    execute();
    return std::move(path_);
  }

 private:
  void finishToken() {
    if (const auto n = number(token_)) numbers_.push_back(*n);
    token_.clear();
  }

  void execute() {
    const char32_t c = command_;
    const bool relative = c >= 'a' && c <= 'z';
    const char32_t kind = relative ? c : (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const bool cubic = kind == 'c' || kind == 's';
    std::optional<Point> control = cubic ? lastControl_ : std::nullopt;
    const std::size_t size = groupSize(kind);
    if (size == 0 && kind == 'z') {
      path_.close();
      current_ = start_;
    }
    for (std::size_t at = 0; size > 0 && at + size <= numbers_.size(); at += size) {
      const double* v = numbers_.data() + at;
      const Point base = relative ? current_ : Point{0, 0};
      const auto pt = [&](int i) { return Point{base.x + v[i], base.y + v[i + 1]}; };
      // A segment with a point beyond a double's range (finite numbers can sum past it) is
      // dropped whole and the pen stays, so no infinity or NaN reaches the path.
      switch (kind) {
        case 'm': {
          const Point to = pt(0);
          if (at == 0 && finite(to)) {
            current_ = start_ = to;
            path_.moveTo(to);
          } else if (at > 0) {
            lineTo(to);
          }
          break;
        }
        case 'l':
          lineTo(pt(0));
          break;
        case 'h':
          lineTo({base.x + v[0], current_.y});
          break;
        case 'v':
          lineTo({current_.x, base.y + v[0]});
          break;
        case 'c':
          cubicTo(pt(0), pt(2), pt(4), control);
          break;
        case 's': {
          const Point c1 =
              control ? Point{2 * current_.x - control->x, 2 * current_.y - control->y} : current_;
          cubicTo(c1, pt(0), pt(2), control);
          break;
        }
        case 'q': {
          const Point q = pt(0), end = pt(2);
          if (!finite(q) || !finite(end)) break;
          path_.quadTo(q, end);
          current_ = end;
          break;
        }
        case 'a': {
          const Point end = pt(5);
          if (!finite(end)) break;
          addArc(path_, current_, v[0], v[1], v[2], {.large = v[3] != 0, .sweep = v[4] != 0}, end);
          current_ = end;
          break;
        }
        default:
          break;
      }
    }
    // The last cubic control carries into the next command only from C, c, S and s; any
    // other letter clears it.
    lastControl_ = cubic ? control : std::nullopt;
    numbers_.clear();
  }

  void lineTo(Point to) {
    if (!finite(to)) return;
    path_.lineTo(to);
    current_ = to;
  }

  // A cubic to `end`; its second control becomes the one the next smooth curve reflects.
  void cubicTo(Point c1, Point c2, Point end, std::optional<Point>& control) {
    if (!finite(c1) || !finite(c2) || !finite(end)) return;
    path_.cubicTo(c1, c2, end);
    control = c2;
    current_ = end;
  }

  static std::size_t groupSize(char32_t kind) {
    switch (kind) {
      case 'm':
      case 'l':
        return 2;
      case 'h':
      case 'v':
        return 1;
      case 'c':
        return 6;
      case 's':
      case 'q':
        return 4;
      case 'a':
        return 7;
      default:
        return 0;
    }
  }

  ui::Path path_;
  Point current_{}, start_{};
  char32_t command_ = U' ';
  std::vector<double> numbers_;
  std::string token_;
  std::optional<Point> lastControl_;
};

}  // namespace

ui::Path MVSVGPath::parse(std::string_view data) {
  Parser parser;
  bool inCharacter = false;  // a mark continues the character before it
  for (const char32_t c : platform::text::scalars(data)) {
    if (inCharacter && platform::text::isMark(c)) continue;
    inCharacter = true;
    if (c == 'e' || c == 'E' || (c >= '0' && c <= '9'))
      parser.numeral(c);
    else if (platform::text::isAlphabetic(c))
      parser.letter(c);
    else if (c == '-')
      parser.minus();
    else if (c == '.')
      parser.stop();
    else if (platform::text::isNumeric(c))
      parser.numeral(c);
    else
      parser.separator();
  }
  return parser.finish();
}

}  // namespace MarvaneDesign
