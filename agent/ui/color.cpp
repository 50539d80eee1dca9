#include "agent/ui/color.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <type_traits>

namespace ui {

namespace {
int byte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

std::vector<ResolvedStop> resolveStops(const std::vector<GradientStop>& stops, ColorScheme s) {
  std::vector<ResolvedStop> out;
  out.reserve(stops.size());
  for (const auto& st : stops) out.push_back({st.color.resolve(s), st.location});
  return out;
}
}  // namespace

std::string RGBA::hex() const {
  char buf[16];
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

Color Color::dynamic(Color light, Color dark) {
  Color c;
  c.light_ = light.light_;
  c.dark_ = dark.dark_;
  return c;
}

Color Color::opacity(double factor) const {
  Color c = *this;
  c.light_.alpha *= factor;
  c.dark_.alpha *= factor;
  return c;
}

LinearGradient LinearGradient::of(std::vector<Color> colors, UnitPoint start, UnitPoint end) {
  LinearGradient g{{}, start, end};
  for (std::size_t i = 0; i < colors.size(); ++i) {
    double loc = colors.size() == 1 ? 0 : static_cast<double>(i) / (colors.size() - 1);
    g.stops.push_back({colors[i], loc});
  }
  return g;
}

RGBA materialFill(Material m, ColorScheme scheme) {
  // Opacity of the wash over what lies behind, thinnest to thickest.
  static constexpr double kOpacity[] = {0.35, 0.5, 0.65, 0.8, 0.9, 0.75};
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
      return ResolvedRadial{resolveStops(g.stops, s), g.center.in(r), g.startRadius, g.endRadius};
    }
    Paint operator()(Material m) const { return materialFill(m, s); }
    Paint operator()(const EllipticalGradient& g) const {
      return ResolvedElliptical{resolveStops(g.stops, s), g.center.in(r), r.size(),
                                g.startRadiusFraction, g.endRadiusFraction};
    }
    Paint operator()(const AngularGradient& g) const {
      return ResolvedAngular{resolveStops(g.stops, s), g.center.in(r), g.startAngle, g.endAngle};
    }
  };
  return std::visit(Visitor{scheme, bounds}, style);
}

std::optional<RGBA> solidColor(const Paint& p) {
  if (auto* c = std::get_if<RGBA>(&p)) return *c;
  return std::nullopt;
}

Paint faded(Paint p, double factor) {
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
  if (!(sweep > 0)) return g.stops.front().color;
  const double start = g.endAngle - sweep;  // past a turn, the last whole turn
  double d = std::fmod(angle - start, kTurn);
  if (d < 0) d += kTurn;
  if (d > sweep)
    return (d - sweep) < (kTurn - sweep) / 2 ? g.stops.back().color : g.stops.front().color;
  const double t = d / sweep;
  if (t <= g.stops.front().location) return g.stops.front().color;
  for (std::size_t i = 1; i < g.stops.size(); ++i) {
    const ResolvedStop &a = g.stops[i - 1], &b = g.stops[i];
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
