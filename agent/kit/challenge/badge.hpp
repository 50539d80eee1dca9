#pragma once

// An achievement badge: a shield-shaped medal of enamelled metal, painted in one canvas from
// a fixed 168 × 216 design, with an emblem in the middle (a day count on a ribbon, a flag with
// a short word, or a trophy). Its metal says how rare it is; a badge not yet earned is pewter
// with a padlock. A tilt shifts its shadow, edge, light and sheen, for a badge that turns
// under the finger (MVBadgeShowcase).
//
//   MVBadge{.face = MVBadgeDays{"30", "days"}, .rarity = MVBadgeRarity::epic, .size = 84,
//           .description = "30 days clean"}
//
// The badge is read as one image whose label is `description`.

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "agent/kit/design/tokens/badge_colors.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// Ordered by rarity, as their raw values are.
enum class MVBadgeRarity : int { standard = 0, rare = 1, epic = 2, legendary = 3 };
inline constexpr std::array<MVBadgeRarity, 4> kBadgeRarities{
    MVBadgeRarity::standard, MVBadgeRarity::rare, MVBadgeRarity::epic, MVBadgeRarity::legendary};
// The rarity of a raw value; none outside 0…3.
std::optional<MVBadgeRarity> badgeRarity(int raw);

// A count of days (the number as text) with its unit word, drawn on a ribbon.
struct MVBadgeDays {
  std::string number;
  std::string unit;
  friend bool operator==(const MVBadgeDays&, const MVBadgeDays&) = default;
};
// A flag carrying a short word or number.
struct MVBadgeFlag {
  std::string text;
  friend bool operator==(const MVBadgeFlag&, const MVBadgeFlag&) = default;
};
// A trophy cup with a star.
struct MVBadgeTrophy {
  friend bool operator==(const MVBadgeTrophy&, const MVBadgeTrophy&) = default;
};
using MVBadgeFace = std::variant<MVBadgeDays, MVBadgeFlag, MVBadgeTrophy>;

// The metal of an earned badge of `rarity`: bronze, blue, violet or gold.
const MVBadgeMetal& badgeMetal(MVBadgeRarity rarity);
// The pewter of a badge not yet earned, for the appearance it is drawn in.
const MVBadgeMetal& lockedBadgeMetal(ui::ColorScheme scheme);
// The rarity's accent: its metal's rim.
const ui::Color& badgeTint(MVBadgeRarity rarity);

struct MVBadge {
  MVBadgeFace face = MVBadgeTrophy{};
  MVBadgeRarity rarity = MVBadgeRarity::standard;
  double size = 84;           // the width in points; the height follows the design's 168 × 216
  std::string description{};  // what a screen reader says for the badge
  bool earned = true;         // false: pewter with a padlock
  ui::Point tilt{};           // (0, 0) upright; the showcase feeds about ±1.2 and ±1.1
  // `tilting`: drawn again at every frame with a new tilt (the showcase), so what of it does
  // not move with the tilt (the rim's face and groove, the rays and gloss, the emblem) is drawn
  // into layers whose pixels are kept from frame to frame, and only its light drawn again.
  enum class Motion : bool { still, tilting };
  Motion motion = Motion::still;

  // The badge's height for a width: size × 216 / 168, to the nearest point.
  static double height(double size);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
