/*
 * Builds a pressable tile from small helpers: the emblem with its badge and ring, and the name
 * below it. The view holds no selection of its own; on comes from the owner, and a tap only calls
 * onTap. When on changes, the ring, lift and name colour change together under one animation.
 */
#include "agent/screens/widgets/widget_tile.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/screens/widgets/widget_emblem.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kTileBadgeMark = 10;
constexpr double kTileBadgeDisc = 17;
constexpr double kTileBadgeRing = 2.5;
constexpr double kTileRingRadius = 22.25;
constexpr double kTileRingLine = 2.5;
constexpr double kTileRingOut = 5.5;
constexpr double kTileNameShrink = 0.6;
constexpr double kTileTurn = 0.2;

// A white check on a green disc, ringed in the surface colour so it stands off the emblem.
ui::View tileBadge() {
  return ui::Symbol("checkmark")
      .font(mvSystemFont(kTileBadgeMark, ui::FontWeight::black))
      .foregroundStyle(ui::Color::white())
      .frame(kTileBadgeDisc, kTileBadgeDisc)
      .background(ui::fill(ui::Circle(), MVWidgetPageColor::badgeGreen))
      .padding(kTileBadgeRing)
      .background(ui::fill(ui::Circle(), MVColor::surface))
      .offset(4, -7)
      .accessibilityIdentifier("tile.badge");
}

// The ring is present in both states and only its opacity changes, so it can fade instead of being
// inserted or removed.
ui::View tileRing(bool on) {
  return ui::strokeBorder(ui::RoundedRectangle(kTileRingRadius), MVWidgetPageColor::tileRing,
                          kTileRingLine)
      .accessibilityIdentifier("tile.ring")
      .padding(-kTileRingOut)
      .opacity(on ? 1 : 0);
}

ui::View tileEmblem(const MVWidgetTileView& view) {
  ui::View emblem = ui::View(MVWidgetEmblem{.kind = view.tile.kind, .stage = view.stage});
  if (view.tile.badge) emblem = emblem.overlay(tileBadge(), ui::Alignment::topTrailing());
  // The offset comes last so that emblem, badge and ring rise as one; it does not alter layout, so
  // the name stays where it is.
  return emblem.background(tileRing(view.on)).offset(0, view.on ? -MVWidgetTileView::kLift : 0);
}

ui::View tileName(const MVWidgetTileView& view) {
  return ui::Text(view.tile.name)
      .font(mvFont(MVFace::nunitoBlack, 12.5, ui::TextStyle::caption))
      .foregroundStyle(view.on ? MVColor::ink : MVColor::text3)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(kTileNameShrink));
}

}  // namespace

ui::View MVWidgetTileView::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  const ui::View label = ui::VStack({.spacing = 6}, {tileEmblem(*this), tileName(*this)})
                             .frame(kWidth, std::nullopt)
                             .contentShape(ui::Rectangle());
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (on) traits = traits | ui::AccessibilityTrait::selected;
  return ui::Button(label,
                    [tap = onTap] {
                      // Calling an empty std::function would throw, so a tile without a handler
                      // does nothing.
                      if (tap) tap();
                    })
      .buttonStyle(plainPress)
      .animation(still ? std::nullopt : std::optional(ui::Animation::easeOut(kTileTurn)), on)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(tile.spoken)
      .accessibilityAddTraits(traits);
}

}  // namespace MarvaneWidgets
