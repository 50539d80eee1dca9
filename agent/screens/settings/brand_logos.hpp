#pragma once

// The marks of five outside services, drawn from path data of our own at a chosen size and
// centred in the 40-point square of an app row's icon.
//
//   MVBrandLogo{.brand = MVBrandLogo::Brand::youtube, .size = 24}
//
// The drawings are parsed once per process; the marks keep their own colours in both
// appearances except the one drawn in the text colour.

#include <map>
#include <tuple>
#include <variant>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVBrandLogo {
  enum class Brand { whatsapp, telegram, instagram, youtube, tiktok };

  Brand brand = Brand::whatsapp;
  double size = 40;

  ui::View body(ui::Context& ctx) const;
};

namespace MVBrandLogoArt {

struct Solid {
  ui::Color color;
};
// A two-stop gradient, the top colour first.
struct Vertical {
  ui::Color top;
  ui::Color bottom;
};
// The view's text colour.
struct Foreground {};
using Fill = std::variant<Solid, Vertical, Foreground>;

struct Logo {
  double width = 0;  // the drawing's own view box, from 0, 0
  double height = 0;
  // Painted in order: a path, whether it fills even-odd, its fill.
  std::vector<std::tuple<ui::Path, bool, Fill>> paths;
};

// Every brand's drawing, parsed on first use.
const std::map<MVBrandLogo::Brand, Logo>& logos();

}  // namespace MVBrandLogoArt

}  // namespace MarvaneSettings
