/*
 * Draws an application tile as a button, a removable tile or a plain one, and the dashed icon of
 * an adding tile. The public tile hands a copy of itself to an internal view, which keeps the
 * hover and focus state, picks the form from the handlers that are set and builds the same content
 * for each. Focus state is passed down to the remove key, whose focus in turn decides whether that
 * key is visible.
 */
#include "agent/kit/wide/wide_app_tile.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace {

// The starting values are the look of the add badge; waiting and ready override them. A new Badge
// value would show the plus until it gets a branch here.
ui::View badgeView(MVWideAppTile::Badge badge) {
  const char* symbol = "plus";
  ui::Color face = MVColor::brand, glyph = MVColor::onBrand;
  if (badge == MVWideAppTile::Badge::waiting) {
    symbol = "lock.fill";
    face = MVColor::skyInk;
    glyph = MVColor::surface;
  } else if (badge == MVWideAppTile::Badge::ready) {
    symbol = "checkmark";
    face = MVColor::leaf;
    glyph = ui::Color::white();
  }
  return ui::Symbol(symbol)
      .font(mvSystemFont(10, ui::FontWeight::heavy))
      .foregroundStyle(glyph)
      .frame(24, 24)
      .background(ui::fill(ui::Circle(), face))
      .overlay(ui::strokeBorder(ui::Circle(), MVColor::surface, 2))
      .accessibilityHidden()
      .accessibilityIdentifier("badge");
}

struct Tile {
  MVWideAppTile tile;

  // The key stays in the tree while hidden, so the keyboard can still reach it, and gaining focus
  // is what reveals it. Hit testing is off meanwhile, so a click at the icon's corner cannot
  // remove the application through an invisible key.
  ui::View removeKey(bool shown, ui::State<bool> focused) const {
    ui::View key = ui::Symbol("xmark")
                       .font(mvSystemFont(9, ui::FontWeight::heavy))
                       .foregroundStyle(MVColor::surface)
                       .frame(22, 22)
                       .background(ui::fill(ui::Circle(), MVColor::text2))
                       .overlay(ui::strokeBorder(ui::Circle(), MVColor::surface, 2))
                       .contentShape(ui::Circle());
    return ui::Button(key, tile.onRemove)
        .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; })
        .modifier(ui::help(tile.removeLabel))
        .modifier(ui::focused(focused.binding()))
        .accessibilityLabel(tile.removeLabel)
        .accessibilityIdentifier("removeKey")
        .opacity(shown ? 1 : 0)
        .scaleEffect(shown ? 1 : 0.7, shown ? 1 : 0.7)
        .allowsHitTesting(shown);
  }

  ui::View content(bool removeShown, ui::State<bool> focused) const {
    // The fade is applied before the overlays are added, so a faded icon keeps its badge and
    // remove key at full strength.
    ui::View iconGroup = tile.icon.opacity(tile.fades ? 0.45 : 1);
    if (tile.badge)
      iconGroup =
          iconGroup.overlay(badgeView(*tile.badge).offset(7, 7), ui::Alignment::bottomTrailing());
    if (tile.onRemove)
      iconGroup = iconGroup.overlay(removeKey(removeShown, focused).offset(7, -7),
                                    ui::Alignment::topTrailing());
    std::vector<ui::View> column{
        iconGroup.padding(ui::Edges::only(ui::Edge::bottom), 2),
        mvTextStyle(ui::Text(tile.name), tile.card ? MVTextStyle::label : MVTextStyle::caption)
            .foregroundStyle(MVColor::text)
            .lineLimit(1)};
    if (tile.line)
      column.push_back(mvTextStyle(ui::Text(*tile.line), MVTextStyle::caption)
                           .foregroundStyle(MVColor::text3)
                           .lineLimit(2)
                           .multilineTextAlignment(ui::TextAlignment::center));
    column.push_back(tile.foot);
    const auto shape = ui::RoundedRectangle(16);
    ui::View v = ui::VStack({.spacing = 6}, std::move(column))
                     .padding({.top = tile.card ? 20.0 : 10.0,
                               .leading = tile.card ? 14.0 : 4.0,
                               .bottom = tile.card ? 16.0 : 10.0,
                               .trailing = tile.card ? 14.0 : 4.0})
                     .frame({.maxWidth = ui::infinity});
    if (tile.card)
      v = v.background(ui::fill(shape, MVColor::surface))
              .overlay(ui::strokeBorder(shape, MVColor::line, 1).allowsHitTesting(false));
    // Makes the whole rounded area respond to the pointer, including the gaps between icon and
    // text.
    return v.contentShape(shape);
  }

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    static constexpr ui::StateKey<bool> kRemoveFocused{"removeFocused"};
    auto focused = ctx.state(kRemoveFocused, false);
    // The action is tested first, so a tile with both handlers becomes a button and does not reach
    // the hover handling below.
    if (tile.action) {
      ui::View button = ui::Button(content(focused.get(), focused), tile.action)
                            .buttonStyle([](const ui::ButtonConfiguration& c) { return c.label; });
      // Icon, name and line are merged into one accessibility element, which then needs the button
      // trait added back.
      return mvWideHover(button, 14, 0, MVWideHoverWash::brand)
          .accessibilityElement(ui::AccessibilityChildBehavior::combine)
          .accessibilityAddTraits(ui::AccessibilityTrait::button);
    }
    if (tile.onRemove) {
      // Either condition is enough: with hover alone, a keyboard user would land on a key they
      // cannot see.
      const bool shown = hovering.get() || focused.get();
      // Removal is also offered as an accessibility action on the tile, so it does not depend on
      // revealing the key.
      return content(shown, focused)
          .animation(MVMotion::snapSpring, shown)
          .onHover([hovering](bool inside) { hovering.set(inside); })
          .accessibilityAction(tile.removeLabel, tile.onRemove);
    }
    // Neither handler is set here, so content adds no remove key and both arguments go unused.
    return content(false, focused);
  }
};

}  // namespace

ui::View MVWideAppTile::body(ui::Context&) const { return ui::View(Tile{*this}); }

// Symbol and corner scale with the size: at 64 the symbol is 24.32 and the corner radius 16. The
// outline is inset by 1, half its line width of 2, so the stroke stays inside the frame.
ui::View MVWideAddIcon::body(ui::Context&) const {
  ui::StrokeStyle dashed;
  dashed.lineWidth = 2;
  dashed.dash = {5, 4};
  return ui::Symbol(systemImage)
      .font(mvSystemFont(0.38 * size, ui::FontWeight::heavy))
      .foregroundStyle(MVColor::ink)
      .frame(size, size)
      .overlay(ui::stroke(ui::RoundedRectangle(0.25 * size).inset(1), MVColor::brand, dashed))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
