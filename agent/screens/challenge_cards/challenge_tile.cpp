/*
 * Turns the given size into a clean side length, then scales the corners, glyph and mascot from
 * it, while the foot's depth and the flag's stroke stay fixed. One flag picks between two layered
 * drawings on the same footed box, and the result is framed, clipped and hidden from
 * accessibility. Size 44 gives a radius of 14 and a glyph of 22.
 */
#include "agent/screens/challenge_cards/challenge_tile.hpp"

#include <cmath>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_cards/footed_box.hpp"
#include "agent/screens/ember/ember_still.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kTileFootDepth = 3;
constexpr double kTileFlagStroke = 2.5;
constexpr double kTileMascotWidth = 0.96;
constexpr double kTileMascotDrop = 0.1;

// A side that is no number, or below none, draws a tile of no size.
double tileSide(double size) { return std::isfinite(size) && size > 0 ? size : 0; }

ui::View officialTile(double side) {
  // The mascot is pushed down by a tenth of the side: at 44 it is 42.24 wide and 4.4 lower, and
  // the clip in `body` cuts what hangs below the tile.
  return ui::ZStack(ui::Alignment::bottom(),
                    {ui::View(MVFootedBox{.radius = MVChallengeTile::radius(side),
                                          .face = MVColor::brandTint,
                                          .foot = MVChallengeColor::rim,
                                          .depth = kTileFootDepth}),
                     ui::View(MarvaneEmber::MVEmberStill{.stage = MarvaneCore::EmberStage::flicker})
                         .frame(kTileMascotWidth * side, std::nullopt)
                         .offset(0, kTileMascotDrop * side)});
}

ui::View userTile(MVChallengeHue hue, double side) {
  const MVChallengeHueColors colors = challengeHueColors(hue);
  return ui::ZStack({ui::View(MVFootedBox{.radius = MVChallengeTile::radius(side),
                                          .face = colors.face,
                                          .foot = colors.foot,
                                          .depth = kTileFootDepth}),
                     MVChallengeGlyph{.icon = MVChallengeIcon::flag,
                                      .size = MVChallengeTile::glyph(side),
                                      .stroke = kTileFlagStroke,
                                      .color = colors.ink}});
}

}  // namespace

// Cleans the size itself, since a caller may pass a raw one: 0.32 × 44 = 14.08 gives 14, and a
// negative or NaN size gives 0.
double MVChallengeTile::radius(double size) { return std::round(0.32 * tileSide(size)); }
double MVChallengeTile::glyph(double size) { return std::round(0.5 * tileSide(size)); }

ui::View MVChallengeTile::body(ui::Context&) const {
  const double side = tileSide(size);
  // The clip follows the frame, so it cuts at the tile's square, with the same radius as the
  // footed box inside.
  return (official ? officialTile(side) : userTile(hue, side))
      .frame(side, side)
      .clipShape(ui::RoundedRectangle(radius(side)))
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
