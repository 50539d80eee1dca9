#include "agent/ui/color.hpp"

#include <cmath>
#include <cstdio>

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
  };
  return std::visit(Visitor{scheme, bounds}, style);
}

std::optional<RGBA> solidColor(const Paint& p) {
  if (auto* c = std::get_if<RGBA>(&p)) return *c;
  return std::nullopt;
}

}  // namespace ui
