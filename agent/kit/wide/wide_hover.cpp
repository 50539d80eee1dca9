/*
 * Turns pointer position into a fill behind content, in two forms. The hover function wraps
 * content in a view whose wash fades by opacity, while the button style wraps a label in a view
 * that swaps its capsule's colour. Both wrappers keep the flag in view state: onHover writes it
 * and body reads it.
 */
#include "agent/kit/wide/wide_hover.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {

namespace {

struct WideHover {
  ui::View content;
  double radius = 0;
  double bleed = 0;
  MVWideHoverWash wash = MVWideHoverWash::quiet;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    const bool on = hovering.get();
    const ui::Color colour = wideHoverColor(wash, ctx.environment().increasedContrast);
    // Negative side padding widens the wash without resizing the content: a bleed of 6 makes it 12
    // points wider in all. The wash is built even when hidden, at opacity 0, so it can fade both
    // ways.
    ui::View washView = ui::fill(ui::RoundedRectangle(radius), colour)
                            .padding({.leading = -bleed, .trailing = -bleed})
                            .opacity(on ? 1 : 0)
                            .animation(MVMotion::snapSpring, on)
                            .allowsHitTesting(false)
                            .accessibilityIdentifier("hoverWash");
    return content.background(washView).onHover([hovering](bool inside) { hovering.set(inside); });
  }
};

struct HoverButtonFace {
  ui::View label;
  bool pressed = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovered{"hovered"};
    auto hovered = ctx.state(kHovered, false);
    // Pressed is tested first, so a button held under the pointer shows the line colour.
    const ui::Color colour = pressed         ? MVColor::line
                             : hovered.get() ? MVColor::sunken
                                             : ui::Color::clear();
    return label.background(ui::fill(ui::Capsule(), colour)).onHover([hovered](bool inside) {
      hovered.set(inside);
    });
  }
};

}  // namespace

ui::Color wideHoverColor(MVWideHoverWash wash, bool increasedContrast) {
  // The brand wash ignores the contrast setting; only quiet switches colour.
  if (wash == MVWideHoverWash::brand) return MVColor::wash;
  return increasedContrast ? MVColor::line : MVColor::sunken.opacity(0.7);
}

ui::View mvWideHover(ui::View content, double radius, double bleed, MVWideHoverWash wash) {
  return ui::View(WideHover{std::move(content), radius, bleed, wash});
}

ui::View MVWideHoverButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ui::View(HoverButtonFace{configuration.label, configuration.isPressed});
}

}  // namespace MarvaneDesign
