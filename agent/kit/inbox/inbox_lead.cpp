/*
 * Draws the 44-point lead of an inbox row or banner. MVInboxLead::body looks at which alternative
 * its variant holds: a person becomes an initials avatar with a glyph badge laid over its corner,
 * and a tile becomes an MVInboxTile showing either a glyph or the caller's art. Symbols and
 * colours for both come from the accent and glyph functions of inbox_glyph.
 */
#include "agent/kit/inbox/inbox_lead.hpp"

#include <array>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kSide = 44;

// The avatar of a member: the initials at 0.4 of the size on the member's hue. The chat
// room's avatar adds the photo over them once it loads; until that room exists the inbox
// shows the initials, which is also what it shows for a photo that fails.
struct InitialsAvatar {
  MVInboxPersonLead person;
  double size = kSide;

  ui::View body(ui::Context&) const {
    const auto& hues = kChatHues;
    // Both bounds are tested before the cast, because a negative hue would become a huge index. An
    // absent hue, -1 or 8 gives the grey text colour instead.
    const ui::Color disc = person.hue && *person.hue >= 0 && *person.hue < 8
                               ? hues[static_cast<std::size_t>(*person.hue)]
                               : MVColor::text2;
    return ui::Text(person.initials)
        .font(mvFont(MVFace::nunitoBlack, size * 0.4))
        .foregroundStyle(ui::Color::white())
        .lineLimit(1)
        .frame(size, size)
        .background(ui::fill(ui::Circle(), disc).accessibilityIdentifier("avatar"))
        .accessibilityElement()
        .accessibilityLabel(person.name);
  }
};

// The 18-point disc grows by 2 points of padding on each side into a 22-point ring, which takes
// the surface's colour so the badge looks cut out of the avatar. The offset then pushes it 4
// points past the corner.
ui::View badge(const MVInboxPersonLead& person, ui::Color ring) {
  const MVInboxBadgeColors c = badgeColors(person.accent);
  return ui::Symbol(symbolName(person.glyph))
      .font(mvSystemFont(10.5, ui::FontWeight::bold))
      .foregroundStyle(c.ink)
      .frame(18, 18)
      .background(ui::fill(ui::Circle(), c.fill))
      .padding(2)
      .background(ui::fill(ui::Circle(), ring).accessibilityIdentifier("badge-ring"))
      .offset(4, 4)
      .accessibilityIdentifier("badge");
}

}  // namespace

ui::Shape MVTileFoot(double radius, double depth) {
  return ui::PathShape("tile-foot", [radius, depth](const ui::Rect& r) {
    ui::Path p = ui::RoundedRectangle(radius).path(r);
    // With a height of 44 and a depth of 3, the copy spans -3 to 41. The overlap counts twice and
    // stays empty, leaving the band from 41 to 44, but also a strip above the tile from -3 to 0,
    // which the caller has to clip away.
    p.addPath(ui::RoundedRectangle(radius).path({r.x, r.y - depth, r.width, r.height}));
    p.evenOdd = true;
    return p;
  });
}

ui::View MVInboxTile::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(14);
  std::vector<ui::View> layers;
  if (art) {
    layers.push_back(ui::fill(shape, MVColor::brandTint));
    // Art replaces the glyph, the accent's colours and the foot. The frame stretches to the whole
    // tile so that the art rests on its bottom edge.
    layers.push_back(art->frame({.maxWidth = ui::infinity,
                                 .maxHeight = ui::infinity,
                                 .alignment = ui::Alignment::bottom()}));
  } else {
    const MVInboxTileColors c = tileColors(accent);
    layers.push_back(ui::fill(shape, c.fill).accessibilityIdentifier("tile"));
    if (c.hasFoot)
      layers.push_back(ui::fill(MVTileFoot(14, 3), ui::Color::black().opacity(0.14))
                           .accessibilityIdentifier("foot"));
    layers.push_back(ui::Symbol(symbolName(glyph))
                         .font(mvSystemFont(20, ui::FontWeight::bold))
                         .foregroundStyle(c.ink));
  }
  // Layers stack in the order they were pushed, so the glyph lies over the foot. The clip also
  // removes the foot's strip above the top edge.
  return ui::ZStack(std::move(layers)).frame(kSide, kSide).clipShape(shape);
}

ui::View MVInboxLead::body(ui::Context&) const {
  ui::View shown;
  if (const auto* person = std::get_if<MVInboxPersonLead>(&lead))
    shown = ui::View(InitialsAvatar{*person})
                .overlay(badge(*person, ring), ui::Alignment::bottomTrailing());
  else {
    // The variant has just two alternatives, so a lead that is not a person is a tile. tileArt
    // matters only on this branch.
    const auto& tile = std::get<MVInboxTileLead>(lead);
    shown = MVInboxTile{tile.glyph, tile.accent, tileArt};
  }
  return shown.frame(kSide, kSide).accessibilityHidden();
}

}  // namespace MarvaneDesign
