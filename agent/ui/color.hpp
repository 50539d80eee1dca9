#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace ui {

enum class ColorScheme { light, dark };

// One sRGB colour with opacity, components 0 to 1, as the renderer draws it.
struct RGBA {
  double red = 0, green = 0, blue = 0, alpha = 1;
  friend bool operator==(const RGBA&, const RGBA&) = default;
  // "#RRGGBB" or "#RRGGBBAA" (alpha rounded to a byte), for tests and logs.
  std::string hex() const;
};

// A colour as views name it: fixed, or one value per appearance that is picked at draw
// time from the environment's colour scheme.
class Color {
 public:
  constexpr Color() = default;
  static Color rgb(double r, double g, double b, double alpha = 1) {
    return Color(RGBA{r, g, b, alpha});
  }
  // 0xRRGGBB.
  static Color hex(std::uint32_t rgb, double alpha = 1);
  static Color dynamic(Color light, Color dark);
  static Color clear() { return rgb(0, 0, 0, 0); }
  static Color black() { return rgb(0, 0, 0); }
  static Color white() { return rgb(1, 1, 1); }

  Color opacity(double factor) const;
  RGBA resolve(ColorScheme scheme) const { return scheme == ColorScheme::dark ? dark_ : light_; }
  bool isDynamic() const { return !(light_ == dark_); }
  friend bool operator==(const Color&, const Color&) = default;

 private:
  constexpr explicit Color(RGBA c) : light_(c), dark_(c) {}
  RGBA light_{0, 0, 0, 1};
  RGBA dark_{0, 0, 0, 1};
};

// The colour `fraction` of the way from `a` to `b`, mixed in OKLab (a perceptual space, so
// the way between two hues keeps its lightness) for each appearance on its own: a dynamic
// colour mixes its light value with the other's light one and its dark with the dark.
// Opacity mixes too, the colours weighted by it. Fraction 0 gives `a` and 1 gives `b`
// exactly; a fraction outside [0, 1] is taken to the nearer end (NaN to `a`).
Color mix(const Color& a, const Color& b, double fraction);
RGBA mixOklab(const RGBA& a, const RGBA& b, double fraction);
struct Oklab {
  double L = 0, a = 0, b = 0;
};
Oklab toOklab(const RGBA& c);    // the colour's opacity aside
RGBA fromOklab(const Oklab& c);  // opaque, each component clamped to [0, 1]

struct GradientStop {
  Color color;
  double location = 0;
  friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

struct LinearGradient {
  std::vector<GradientStop> stops;
  UnitPoint startPoint = UnitPoint::top();
  UnitPoint endPoint = UnitPoint::bottom();
  friend bool operator==(const LinearGradient&, const LinearGradient&) = default;
  // Evenly spaced stops, as a list of colours gives them.
  static LinearGradient of(std::vector<Color> colors, UnitPoint start, UnitPoint end);
};

struct RadialGradient {
  std::vector<GradientStop> stops;
  UnitPoint center = UnitPoint::center();
  double startRadius = 0;
  double endRadius = 0;
  friend bool operator==(const RadialGradient&, const RadialGradient&) = default;
};

// A gradient on ellipses about `center` with the frame's proportions: a radius fraction
// f is the ellipse f times the frame's width across and f times its height down, so 0.5
// is the ellipse inscribed in the frame. Outside the end ellipse the last colour holds.
struct EllipticalGradient {
  std::vector<GradientStop> stops;
  UnitPoint center = UnitPoint::center();
  double startRadiusFraction = 0;
  double endRadiusFraction = 0.5;
  friend bool operator==(const EllipticalGradient&, const EllipticalGradient&) = default;
};

// A gradient sweeping around `center` from `startAngle` to `endAngle` (radians from the
// trailing direction, growing clockwise on screen). When the sweep is short of a turn the
// gap takes the last colour for its first half and the first colour for its second half;
// past a turn only the last whole turn shows.
struct AngularGradient {
  std::vector<GradientStop> stops;
  UnitPoint center = UnitPoint::center();
  double startAngle = 0;
  double endAngle = 6.283185307179586;
  friend bool operator==(const AngularGradient&, const AngularGradient&) = default;
};

// The translucent backgrounds, drawn as fills of a translucent colour per appearance
// (no blur behind the window: the host has nothing to sample).
enum class Material { ultraThin, thin, regular, thick, ultraThick, bar };
RGBA materialFill(Material m, ColorScheme scheme);

// What fills or strokes a shape, or colours text.
using ShapeStyle = std::variant<Color, LinearGradient, RadialGradient, Material, EllipticalGradient,
                                AngularGradient>;

// A style resolved for one appearance and one rectangle, as the display list holds it.
struct ResolvedStop {
  RGBA color;
  double location = 0;
  friend bool operator==(const ResolvedStop&, const ResolvedStop&) = default;
};
struct ResolvedLinear {
  std::vector<ResolvedStop> stops;
  Point start, end;
  friend bool operator==(const ResolvedLinear&, const ResolvedLinear&) = default;
};
struct ResolvedRadial {
  std::vector<ResolvedStop> stops;
  Point center;
  double startRadius = 0, endRadius = 0;
  friend bool operator==(const ResolvedRadial&, const ResolvedRadial&) = default;
};
struct ResolvedElliptical {
  std::vector<ResolvedStop> stops;
  Point center;
  Size scale;  // the ellipse of radius fraction 1: half-axes of the frame's width and height
  double startFraction = 0, endFraction = 0;
  friend bool operator==(const ResolvedElliptical&, const ResolvedElliptical&) = default;
};
struct ResolvedAngular {
  std::vector<ResolvedStop> stops;
  Point center;
  double startAngle = 0, endAngle = 0;
  friend bool operator==(const ResolvedAngular&, const ResolvedAngular&) = default;
};
using Paint =
    std::variant<RGBA, ResolvedLinear, ResolvedRadial, ResolvedElliptical, ResolvedAngular>;

Paint resolve(const ShapeStyle& style, ColorScheme scheme, const Rect& bounds);
// The solid colour of a paint, or nullopt for a gradient.
std::optional<RGBA> solidColor(const Paint& p);
// The paint with its opacity multiplied by `factor` (every stop's, for a gradient).
Paint faded(Paint p, double factor);
// The colour of an angular gradient's stops at `angle` (radians, as its own angles run).
RGBA angularColorAt(const ResolvedAngular& g, double angle);

}  // namespace ui
