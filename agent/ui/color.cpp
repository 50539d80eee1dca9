/*
 * Turns colours and shape styles into the plain values a renderer draws, and blends colours
 * perceptually. A style goes through resolve, which picks the appearance's colours and places unit
 * points in a rectangle; solidColor, faded and angularColorAt then work on resolved values.
 * Blending runs apart from that: mix calls mixOklab once per appearance, which goes to OKLab and
 * back. No function here keeps state between calls.
 */
#include "agent/ui/color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <type_traits>

namespace ui {

namespace {
// Clamping comes before scaling, so an out-of-range component still fits two hex digits; 0.5 gives
// 127.5, rounded to 128.
int byte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// Keeps the stops' order and locations as given, without sorting or clamping them.
std::vector<ResolvedStop> resolveStops(const std::vector<GradientStop>& stops, ColorScheme s) {
  std::vector<ResolvedStop> out;
  out.reserve(stops.size());
  for (const auto& st : stops) out.push_back({st.color.resolve(s), st.location});
  return out;
}
}  // namespace

std::string RGBA::hex() const {
  char buf[16];
  // Tested after rounding: an alpha of 0.999 rounds to 255 and prints the short form.
  if (byte(alpha) == 255) {
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(red), byte(green), byte(blue));
  } else {
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(red), byte(green), byte(blue),
                  byte(alpha));
  }
  return buf;
}

Color Color::hex(std::uint32_t rgb, double alpha) {
  return Color(
      RGBA{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha});
}

// Takes one half from each argument, so arguments that are themselves dynamic lose their other
// half.
Color Color::dynamic(Color light, Color dark) {
  Color c;
  c.light_ = light.light_;
  c.dark_ = dark.dark_;
  return c;
}

// Factors compound: 0.5 applied twice to an opaque colour leaves 0.25.
Color Color::opacity(double factor) const {
  Color c = *this;
  c.light_.alpha *= factor;
  c.dark_.alpha *= factor;
  return c;
}

LinearGradient LinearGradient::of(std::vector<Color> colors, UnitPoint start, UnitPoint end) {
  LinearGradient g{{}, start, end};
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // A lone colour sits at 0, avoiding 0/0; three colours land at 0, 0.5 and 1.
    double loc = colors.size() == 1 ? 0 : static_cast<double>(i) / (colors.size() - 1);
    g.stops.push_back({colors[i], loc});
  }
  return g;
}

RGBA materialFill(Material m, ColorScheme scheme) {
  // Opacity of the wash over what lies behind, thinnest to thickest.
  static constexpr double kOpacity[] = {0.35, 0.5, 0.65, 0.8, 0.9, 0.75};
  // Indexed by enumerator value, so the table must follow Material's order; bar comes last, its
  // 0.75 falling between regular and thick.
  double a = kOpacity[static_cast<int>(m)];
  return scheme == ColorScheme::dark ? RGBA{0.12, 0.12, 0.13, a} : RGBA{0.98, 0.98, 0.99, a};
}

Paint resolve(const ShapeStyle& style, ColorScheme scheme, const Rect& bounds) {
  struct Visitor {
    ColorScheme s;
    const Rect& r;
    Paint operator()(const Color& c) const { return c.resolve(s); }
    Paint operator()(const LinearGradient& g) const {
      return ResolvedLinear{resolveStops(g.stops, s), g.startPoint.in(r), g.endPoint.in(r)};
    }
    Paint operator()(const RadialGradient& g) const {
      // Radii are lengths and pass unchanged; only the centre depends on the rectangle.
      return ResolvedRadial{resolveStops(g.stops, s), g.center.in(r), g.startRadius, g.endRadius};
    }
    Paint operator()(Material m) const { return materialFill(m, s); }
    Paint operator()(const EllipticalGradient& g) const {
      // The size turns fractions into half-axes: in a 200 by 100 frame, 0.5 reaches 100 across and
      // 50 down.
      return ResolvedElliptical{resolveStops(g.stops, s), g.center.in(r), r.size(),
                                g.startRadiusFraction, g.endRadiusFraction};
    }
    Paint operator()(const AngularGradient& g) const {
      return ResolvedAngular{resolveStops(g.stops, s), g.center.in(r), g.startAngle, g.endAngle};
    }
  };
  return std::visit(Visitor{scheme, bounds}, style);
}

// A gradient gives nullopt even if all its stops share one colour.
std::optional<RGBA> solidColor(const Paint& p) {
  if (auto* c = std::get_if<RGBA>(&p)) return *c;
  return std::nullopt;
}

Paint faded(Paint p, double factor) {
  // A factor above 1 never makes a paint more opaque.
  if (factor >= 1) return p;
  std::visit(
      [factor](auto& paint) {
        if constexpr (std::is_same_v<std::decay_t<decltype(paint)>, RGBA>) {
          paint.alpha *= factor;
        } else {
          for (auto& stop : paint.stops) stop.color.alpha *= factor;
        }
      },
      p);
  return p;
}

RGBA angularColorAt(const ResolvedAngular& g, double angle) {
  if (g.stops.empty()) return {0, 0, 0, 0};
  constexpr double kTurn = 2 * std::numbers::pi;
  const double sweep = std::min(g.endAngle - g.startAngle, kTurn);
  // Written as a negation so a NaN sweep also ends here, before the division by it.
  if (!(sweep > 0)) return g.stops.front().color;
  // Angles 0 to 3π give a sweep of 2π starting at π.
  const double start = g.endAngle - sweep;  // past a turn, the last whole turn
  double d = std::fmod(angle - start, kTurn);
  // fmod keeps the dividend's sign, so -π/2 becomes 3π/2.
  if (d < 0) d += kTurn;
  // With a sweep of π the gap is π wide: 5π/4 takes the last colour, 7π/4 the first.
  if (d > sweep)
    return (d - sweep) < (kTurn - sweep) / 2 ? g.stops.back().color : g.stops.front().color;
  const double t = d / sweep;
  if (t <= g.stops.front().location) return g.stops.front().color;
  for (std::size_t i = 1; i < g.stops.size(); ++i) {
    const ResolvedStop &a = g.stops[i - 1], &b = g.stops[i];
    // Relies on ascending locations. Two stops at one location make a hard edge: t exactly there
    // takes the earlier stop's colour, and anything beyond blends from the later one.
    if (t > b.location) continue;
    const double span = b.location - a.location;
    const double f = span > 0 ? (t - a.location) / span : 1;
    const auto mix = [f](double x, double y) { return x + (y - x) * f; };
    return {mix(a.color.red, b.color.red), mix(a.color.green, b.color.green),
            mix(a.color.blue, b.color.blue), mix(a.color.alpha, b.color.alpha)};
  }
  return g.stops.back().color;
}

}  // namespace ui

namespace ui {

namespace {
double oklabLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// Negative input takes the linear branch, so pow never sees it; the clamp then catches colours
// outside sRGB.
double oklabEncoded(double c) {
  const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return std::clamp(v, 0.0, 1.0);
}
}  // namespace

// Björn Ottosson's matrices from linear sRGB to OKLab and back.
Oklab toOklab(const RGBA& c) {
  const double r = oklabLinear(c.red), g = oklabLinear(c.green), b = oklabLinear(c.blue);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

RGBA fromOklab(const Oklab& c) {
  // Cubing undoes the cube roots taken in toOklab.
  const double l = std::pow(c.L + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
  const double m = std::pow(c.L - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
  const double s = std::pow(c.L - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
  return {oklabEncoded(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          oklabEncoded(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          oklabEncoded(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s), 1};
}

RGBA mixOklab(const RGBA& a, const RGBA& b, double fraction) {
  // The negation sends NaN to `a` as well.
  if (!(fraction > 0)) return a;
  if (fraction >= 1) return b;
  const double alpha = a.alpha + (b.alpha - a.alpha) * fraction;
  // Two clear ends would otherwise divide by zero below.
  if (alpha <= 0) return {0, 0, 0, 0};
  // Weighted by opacity, so a clear end lends the mix none of its (meaningless) colour.
  const Oklab x = toOklab(a), y = toOklab(b);
  // Opaque red halfway to clear: alpha 0.5, weights 0.5 and 0, so dividing by alpha restores full
  // red at half opacity.
  const double wa = a.alpha * (1 - fraction), wb = b.alpha * fraction;
  RGBA out = fromOklab({(x.L * wa + y.L * wb) / alpha, (x.a * wa + y.a * wb) / alpha,
                        (x.b * wa + y.b * wb) / alpha});
  // fromOklab returns an opaque colour, so the mixed alpha is set afterwards.
  out.alpha = alpha;
  return out;
}

Color mix(const Color& a, const Color& b, double fraction) {
  const auto one = [&](ColorScheme scheme) {
    const RGBA c = mixOklab(a.resolve(scheme), b.resolve(scheme), fraction);
    return Color::rgb(c.red, c.green, c.blue, c.alpha);
  };
  // Returning the ends whole skips the OKLab round trip, whose rounding could break equality with
  // them.
  if (!(fraction > 0)) return a;
  if (fraction >= 1) return b;
  // Two fixed colours give equal halves, so their mix is not dynamic either.
  return Color::dynamic(one(ColorScheme::light), one(ColorScheme::dark));
}

}  // namespace ui
