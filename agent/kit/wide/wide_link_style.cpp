/*
 * Gives link buttons their look through a wrapper view, since the style call has no context in
 * which to keep a hover flag. The style passes on the label and pressed state; body adds the rest.
 */
#include "agent/kit/wide/wide_link_style.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// One link button; it keeps the hover flag that draws the underline.
struct MVWideLink {
  ui::View label;
  bool pressed = false;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kHover{"hover"};
    auto hover = ctx.state(kHover, false);
    // The padding precedes contentShape and onHover, so the strips above and below the text belong
    // to the area that reacts.
    return label.modifier(ui::underline(hover.get()))
        .foregroundStyle(MVColor::ink)
        .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::callout))
        .opacity(pressed ? 0.6 : 1)
        .padding({.top = 6, .bottom = 6})
        .contentShape(ui::Rectangle())
        .onHover([hover](bool inside) { hover.set(inside); });
  }
};

}  // namespace

ui::View MVWideLinkStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return ui::View(MVWideLink{configuration.label, configuration.isPressed});
}

}  // namespace MarvaneDesign
