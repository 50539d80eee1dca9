/*
 * Draws a tile as a filled rounded square with a mark on top, sized in proportion to side. The
 * look picks the fill and ink, and the key decides between a platform mark and the family's
 * symbol. The ink is set once on the stack, and the badge is laid over the finished face
 * afterwards so that it keeps its own colours.
 */
#include "agent/screens/stories/everywhere_tile.hpp"

#include "agent/kit/design/art/platform_mark.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneStories {

// The kit's names one by one: its font faces and the mascot's expressions are both MVFace.
namespace MVColor = MarvaneDesign::MVColor;
using MarvaneDesign::MVPlatformMark;
using MarvaneDesign::mvSystemFont;

namespace {

struct TileInks {
  ui::Color fill;
  ui::Color ink;
};

TileInks tileInks(MVEverywhereTile::Look look) {
  switch (look) {
    case MVEverywhereTile::Look::thisPhone:
      return {MVColor::leafTint, MVColor::leafInk};
    case MVEverywhereTile::Look::ready:
      return {MVColor::surface, MVColor::text};
    case MVEverywhereTile::Look::soon:
      // Soon leaves the switch for the return below it, which also serves a value outside the
      // enum.
      break;
  }
  return {MVColor::surface, MVColor::disabled};
}

const char* familySymbol(MarvaneCore::StoreFamily family) {
  switch (family) {
    case MarvaneCore::StoreFamily::phone:
      return "iphone";
    case MarvaneCore::StoreFamily::computer:
      return "laptopcomputer";
    case MarvaneCore::StoreFamily::browser:
      // Browser shares the globe with values outside the enum, so the result is not null.
      break;
  }
  return "globe";
}

ui::View checkBadge() {
  // The 14-point disc sits on a 17-point disc in the page colour, which leaves a ring 1.5 points
  // wide between badge and tile. The offset pushes it 4 points past the corner. These sizes are
  // fixed and do not follow side.
  return ui::Symbol("checkmark")
      .font(mvSystemFont(8, ui::FontWeight::black))
      .foregroundStyle(MVColor::surface)
      .frame(14, 14)
      .background(ui::fill(ui::Circle(), MVColor::leafInk))
      .frame(17, 17)
      .background(ui::fill(ui::Circle(), MVColor::page))
      .offset(4, 4)
      .accessibilityIdentifier("everywhere-badge");
}

}  // namespace

ui::View MVEverywhereTileView::body(ui::Context&) const {
  const TileInks inks = tileInks(tile.look);
  // The key is looked up first, and the family matters just when no mark exists for it. With a
  // side of 44 the mark is 24.2 points and the symbol's font about 18.5.
  const ui::View mark =
      MVPlatformMark::has(tile.key)
          ? ui::View(MVPlatformMark{.key = tile.key, .size = 0.55 * side, .cut = inks.fill})
          : ui::Symbol(familySymbol(tile.family))
                .font(mvSystemFont(0.42 * side, ui::FontWeight::semibold));
  ui::View face = ui::ZStack({ui::fill(ui::RoundedRectangle(0.32 * side), inks.fill)
                                  .accessibilityIdentifier("everywhere-tile-face"),
                              mark})
                      .foregroundStyle(inks.ink)
                      .frame(side, side);
  if (tile.look == MVEverywhereTile::Look::thisPhone)
    face = face.overlay(checkBadge(), ui::Alignment::bottomTrailing());
  return face;
}

}  // namespace MarvaneStories
