/*
 * Draws the streak tile from a single look value that holds the count, pulse, gold amount and chip
 * pose. The outer body copies the tile into an inner view that watches the motion's tile channel,
 * asks the tile for its look, turns the gold amount into colours and stacks badge, count and
 * caption on the card. The chip goes on last, over the finished card. What is read aloud comes
 * from the tile's own fields and not from the look, so an animation never changes it.
 */
#include "agent/screens/profile/flame_streak_tile.hpp"

#include <algorithm>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/best_ever_chip.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/locale_environment.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kStreakGap = 12;
constexpr double kStreakBadge = 42;
constexpr double kStreakBadgeRadius = 13;
constexpr double kStreakFlame = 19;
constexpr double kStreakCount = 28;
constexpr double kStreakReelStep = 29.4;
constexpr double kStreakCaption = 13;
constexpr double kStreakRadius = 20;
constexpr double kStreakBorder = 2;
constexpr double kStreakLip = 4;
constexpr double kStreakPadding = 12;

struct StreakColors {
  ui::Color badge, flame, count, edge;
};

StreakColors streakColors(double gold, ui::ColorScheme scheme) {
  StreakColors c{MVColor::leafTint, MVColor::leafInk, MVColor::text, MVColor::line};
  if (gold > 0.5) {
    c.badge = MVFlameColor::goldBadge;
    c.flame = MVFlameColor::gold;
    c.count = scheme == ui::ColorScheme::dark ? MVFlameColor::goldCountDark : MVColor::sunInk;
  }
  // The cap keeps a gold amount above 1 from pushing the blend beyond pure gold.
  if (gold > 0) c.edge = ui::mix(MVColor::line, MVFlameColor::gold, std::min(gold, 1.0));
  return c;
}

ui::Font countFont() { return mvFont(MVFace::fredokaSemiBold, kStreakCount, ui::TextStyle::title); }

// Reels win over a number, and a number over the tile's own value. A reel list that is present but
// empty draws no count at all, since only a missing list falls back to text.
ui::View countOf(const MVFlameStreakTile& tile, const MVFlameTileLook& look, ui::Color color) {
  if (!look.reels)
    return ui::Text(look.number.value_or(tile.value))
        .font(countFont())
        .monospacedDigit()
        .foregroundStyle(color)
        .lineLimit(1)
        .accessibilityIdentifier("streak-count");
  std::vector<ui::View> reels;
  for (std::size_t i = 0; i < look.reels->size(); ++i) {
    const MVFlameReel& r = (*look.reels)[i];
    // Each reel is identified by its position, so a new glyph in the same place belongs to the
    // same reel. A hidden reel is only made transparent and keeps its width, so its neighbours do
    // not move when it appears. A shift of -1 draws the glyph 29.4 points higher.
    reels.push_back(ui::Text(r.glyph)
                        .font(countFont())
                        .monospacedDigit()
                        .foregroundStyle(color)
                        .lineLimit(1)
                        .modifier(ui::blur(r.spinning ? 1.2 : 0))
                        .offset(0, r.shift * kStreakReelStep)
                        .opacity(r.shown ? 1 : 0)
                        .accessibilityIdentifier("streak-reel")
                        .id(i));
  }
  // The offsets move the drawing and not the layout, so the clip stays on the resting row and cuts
  // off glyphs that have travelled out of it.
  return ui::HStack({.spacing = 0}, std::move(reels)).clipped();
}

ui::View flameBadge(const StreakColors& c, double bump) {
  ui::Font flame = mvSystemFont(kStreakFlame, ui::FontWeight::bold);
  flame.design = ui::FontDesign::rounded;
  // Brightness is applied after the background, so the pulse lifts flame and badge together; a
  // bump of 0.5 adds 0.15.
  return ui::Symbol("flame")
      .font(flame)
      .foregroundStyle(c.flame)
      .frame(kStreakBadge, kStreakBadge)
      .background(ui::fill(ui::RoundedRectangle(kStreakBadgeRadius), c.badge)
                      .accessibilityIdentifier("streak-badge"))
      .modifier(ui::brightness(0.3 * bump));
}

ui::View onCard(ui::View content, MVFlameStreakTile::Card card, ui::Color edge) {
  const ui::Shape shape = ui::RoundedRectangle(kStreakRadius);
  // The bare form draws no border or lip and so ignores the edge colour; gold then shows only in
  // the badge, flame and count.
  if (card == MVFlameStreakTile::Card::bare)
    return content.padding(ui::Edges::only(ui::Edge::leading), 22)
        .padding(ui::Edges::only(ui::Edge::trailing), 18)
        .padding(ui::Edges::vertical(), 14)
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::leading()});
  // The order matters: the lip is added behind the face and shifted 4 points down, and the bottom
  // padding then reserves those 4 points so that the lip stays within the tile's bounds.
  return content.padding(kStreakPadding)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::leading()})
      .background(ui::fill(shape, MVColor::surface).accessibilityIdentifier("streak-face"))
      .overlay(ui::strokeBorder(shape, edge, kStreakBorder)
                   .accessibilityIdentifier("streak-edge")
                   .allowsHitTesting(false))
      .background(ui::fill(shape, edge).offset(0, kStreakLip).accessibilityIdentifier("streak-lip"),
                  ui::Alignment::top())
      .padding(ui::Edges::only(ui::Edge::bottom), kStreakLip);
}

// Call this only when the tile has best-ever words, because the optional is read without a check.
ui::View chip(const MVFlameStreakTile& tile, const MVBestEverPose& pose) {
  const ui::UnitPoint pivot{0.7, 0.7};
  // Scale and tilt share one pivot, so the chip grows and turns about the same point. The guides
  // let it overhang the corner: a chip 80 wide lines up its 74 mark with the tile's trailing edge
  // and sticks out by 6, and 10 points of it rise above the top.
  return ui::View(MVBestEverChip{.words = *tile.best})
      .scaleEffect(pose.scale, pose.scale, pivot)
      .rotationEffect(pose.tilt * std::numbers::pi / 180, pivot)
      .opacity(std::clamp(pose.alpha, 0.0, 1.0))
      .alignmentGuide(ui::HorizontalAlignment::trailing(),
                      [](const ui::ViewDimensions& d) { return d.width() - 6; })
      .alignmentGuide(ui::VerticalAlignment::top(), [](const ui::ViewDimensions&) { return 10.0; })
      .accessibilityIdentifier("streak-chip");
}

// Reads only the motion's tile channel, so the motion's other channels never draw it again.
struct StreakTileBody {
  MVFlameStreakTile tile;
  ui::View body(ui::Context& ctx) const {
    // Without this the tile would not be built again when the motion writes a new look. It is also
    // watched while the tile waits, although the waiting look ignores the value.
    if (tile.motion) ctx.observe(tile.motion->tile);
    const auto& env = ctx.environment();
    const std::string zero = env.get<mvFormatters>().number(0, env.get<ui::UserLocaleKey>());
    const MVFlameTileLook look = tile.look(zero);
    const StreakColors colors = streakColors(look.gold, env.colorScheme);
    ui::View face =
        onCard(ui::HStack(
                   {.spacing = kStreakGap},
                   {flameBadge(colors, look.bump),
                    ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                               {countOf(tile, look, colors.count),
                                ui::Text(tile.label)
                                    .font(mvFont(MVFace::nunitoExtraBold, kStreakCaption,
                                                 ui::TextStyle::footnote))
                                    .foregroundStyle(MVColor::text3)
                                    .lineLimit(2)})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})}),
               tile.card, colors.edge)
            .scaleEffect(1 + 0.07 * look.bump, 1 + 0.07 * look.bump);
    // Added after the pulse's scale, so the chip keeps its own size while the card swells by up to
    // 7 percent at a bump of 1.
    if (tile.best) face = face.overlay(chip(tile, look.chip), ui::Alignment::topTrailing());
    std::string spoken = tile.value + ", " + tile.label;
    if (tile.best) spoken += ", " + *tile.best;
    return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(spoken);
  }
};

}  // namespace

// Waiting comes first, so a look already held by the motion cannot show the result early.
MVFlameTileLook MVFlameStreakTile::look(const std::string& zero) const {
  if (reveal == Reveal::waiting) {
    MVFlameTileLook waitingLook{.bump = 0, .gold = 0, .chip = MVBestEverPose::hidden()};
    if (!legend) {
      waitingLook.number = zero;
      return waitingLook;
    }
    // A waiting legend tile already holds its final characters, hidden: "41" makes two unseen
    // reels, 4 and 1, which take up their room before the reveal.
    std::vector<MVFlameReel> reels;
    // One reel per user-perceived character, so a digit with a mark or a flag stays whole.
    for (std::string& c : platform::text::characters(value))
      reels.push_back({.glyph = std::move(c), .shift = 0, .spinning = false, .shown = false});
    waitingLook.reels = std::move(reels);
    return waitingLook;
  }
  // An empty channel falls through to the resting look, which is where reset brings the tile back
  // to.
  if (motion && motion->tile.get()) return *motion->tile.get();
  // Number and reels stay unset here, so the count falls back to the tile's value.
  return {.bump = 0, .gold = legend ? 1.0 : 0.0, .chip = MVBestEverPose::settled()};
}

ui::View MVFlameStreakTile::body(ui::Context&) const { return StreakTileBody{*this}; }

}  // namespace MarvaneProfile
