/*
 * Draws cards and the page column around them. The still card only adds a ground and a border to
 * its content, while the button style hands its label and pressed flag to a private view that also
 * follows the pointer.
 */
#include "agent/kit/wide/wide_surface.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"

namespace MarvaneDesign {

namespace {

// A view of its own because the hover flag is reached through a ui::Context, which body() receives
// and the style's call operator does not.
struct CardBody {
  ui::View label;
  bool pressed = false;
  double radius = 0;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHovering{"hovering"};
    auto hovering = ctx.state(kHovering, false);
    const bool on = hovering.get();
    const auto card = ui::RoundedRectangle(radius);
    return label
        .frame({.maxWidth = ui::infinity,
                .maxHeight = ui::infinity,
                .alignment = ui::Alignment::topLeading()})
        .background(ui::fill(card, on ? MVColor::wash.opacity(0.55) : MVColor::surface)
                        .animation(MVMotion::snapSpring, on))
        .overlay(ui::strokeBorder(card, on ? MVColor::brand.opacity(0.4) : MVColor::hairline, 1)
                     .animation(MVMotion::snapSpring, on))
        .contentShape(card)
        .opacity(pressed ? 0.8 : 1)
        .onHover([hovering](bool inside) { hovering.set(inside); });
  }
};

}  // namespace

ui::View mvWideSurface(ui::View content, double radius) {
  const auto card = ui::RoundedRectangle(radius);
  return content.background(ui::fill(card, MVColor::surface))
      .overlay(ui::strokeBorder(card, MVColor::hairline, 1).allowsHitTesting(false));
}

ui::View MVWideCardButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ui::View(CardBody{configuration.label, configuration.isPressed, radius});
}

ui::View mvWidePageFrame(ui::View content, double maxWidth) {
  namespace F = MVWidePageFrameMetrics;
  // The cap comes before the padding, so 840 makes 840 + 32 + 32 = 904 in all; the last frame then
  // takes the full width.
  return content.frame({.maxWidth = maxWidth})
      .padding({.top = F::top, .leading = F::side, .bottom = F::side, .trailing = F::side})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneDesign
