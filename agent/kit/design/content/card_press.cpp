/*
 * Draws a button's label over a lip shape and lets one pressed flag drive everything that changes:
 * the label's offset, the shape's own state, the feedback and the choice of animation. The style
 * itself only copies the configuration and radius into that body.
 */
#include "agent/kit/design/content/card_press.hpp"

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// Shared by the offset, the lip and the bottom padding, which have to agree for the label to sink
// exactly as far as the face.
constexpr double kCardPressDepth = 4;
constexpr double kCardPressBorder = 2;

struct CardPressBody {
  ui::View label;
  bool pressed;
  double radius;

  ui::View body(ui::Context&) const {
    const ui::Shape card = ui::RoundedRectangle(radius);
    // The feedback filter returns the new value, so going down ticks and letting go does not.
    return label.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
        .contentShape(card)
        .offset(0, pressed ? kCardPressDepth : 0)
        .background(ui::View(LipShape{.shape = card,
                                      .face = MVColor::surface,
                                      .lip = MVColor::line,
                                      .border = MVColor::line,
                                      .borderWidth = kCardPressBorder,
                                      .depth = kCardPressDepth,
                                      .pressed = pressed}))
        .padding(ui::Edges::only(ui::Edge::bottom), kCardPressDepth)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }))
        .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed);
  }
};

}  // namespace

ui::View MVCardPress::operator()(const ui::ButtonConfiguration& configuration) const {
  return CardPressBody{configuration.label, configuration.isPressed, radius};
}

}  // namespace MarvaneDesign
