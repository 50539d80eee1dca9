#pragma once

// Small square icons for the leading edge of wide rows, all hidden from assistive
// technologies (the row speaks for them):
// - MVWideAppIcon: an application's own icon, or a rounded tile with the upper-cased first
//   character of its name when there is no icon;
// - MVWideGlyphIcon: a symbol on a 32-point rounded tile, sunken or in the night look;
// - MVWideTile: a challenge line icon on a coloured square of any side.
//
//   ui::View(MVWideAppIcon(icons.lookup("org.mozilla.firefox"), "Firefox", 36,
//                          MVWideAppIcon::Letter::quiet))
//   ui::View(MVWideGlyphIcon{.systemName = "moon.fill", .night = true})
//   ui::View(MVWideTile::trophy())

#include <string>
#include <string_view>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/media/bitmap.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

class MVWideAppIcon {
 public:
  // The colour family of the letter tile.
  enum class Letter { quiet, brand };

  // `image` may be empty: the letter tile takes its place at the same size. The name is
  // not kept, only its first character (one user-perceived character, with its marks)
  // upper-cased, which may give more than one letter ("ß" gives "SS").
  MVWideAppIcon(MarvaneMedia::SharedBitmap image, std::string_view name, double size, Letter tone);

  // The first character of `name`, upper-cased; empty for an empty name.
  static std::string letterOf(std::string_view name);

  MarvaneMedia::SharedBitmap image;
  std::string letter;
  double size = 36;
  Letter tone = Letter::quiet;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideGlyphIcon {
  std::string systemName;
  bool night = false;  // the dark purple look, the same in light and dark

  ui::View body(ui::Context& ctx) const;
};

struct MVWideTile {
  MVChallengeIcon icon = MVChallengeIcon::star;
  ui::Color fill;
  ui::Color ink;
  double size = 34;

  // The glyph's side and the square's corner radius for a tile side, each rounded to a
  // whole point (halves away from zero): 0.56 and 0.29 of the side.
  static double glyphSide(double size);
  static double cornerRadius(double size);

  // The ready-made tiles of side 34: a trophy and a medal on the sun tint, and an add tile.
  static MVWideTile trophy();
  static MVWideTile medal();
  static MVWideTile add();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
