#pragma once

// The small flame with two eyes drawn beside a member's alias, in one of eight hues picked
// from the alias alone, so an alias has its colour wherever it appears. It grows with the
// text size up to half again, never shrinks, and may carry a ring of the colour it sits on.
//
//   MVAliasMark{.alias = "Quiet Cedar", .size = MVAliasMark::Size::reply}
//   MVAliasMark{.alias = alias, .size = MVAliasMark::Size::post, .cutout = MVColor::surface}
//   MVAliasMark::hueIndex(" Quiet Cedar\n")   // 4

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The mark's face on the 24-unit grid of the flame (the thread icons' flame outline): the eyes
// and the pupils, read once per process.
struct MVAliasMarkFace {
  ui::Path eyes, pupils;
};
const MVAliasMarkFace& aliasMarkFace();

struct MVAliasMark {
  // Sides in points at the standard text size.
  enum class Size { small, reply, post, s16, s32, s40 };
  static double points(Size size);
  // The size of exactly that many points, or none.
  static std::optional<Size> fromPoints(double points);

  std::string alias;
  Size size = Size::small;
  std::optional<ui::Color> cutout{};

  // The hue of the alias trimmed of white space and line breaks (the low three bits of the
  // FNV-1a hash of its UTF-16 units), or none when nothing is left.
  static std::optional<std::int64_t> hueIndex(std::string_view alias);
  static ui::Color color(std::string_view alias);
  // The side at a text size: grows with it up to 1.5 times, never below the nominal side.
  static double side(Size size, double textScale);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
