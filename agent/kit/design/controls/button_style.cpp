/*
 * Turns a button's configuration into what is drawn. Each style's call operator hands the label
 * and pressed flag to a small private view, whose body reads the environment for the enabled state
 * or the colour scheme. The lip and icon buttons share one press tick. The busy label and the
 * dimming modifier stand apart from the styles and can wrap any view.
 */
#include "agent/kit/design/controls/button_style.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

// A selection tick when the pressed state turns on; releasing gives none.
ui::View tickOnPress(ui::View view, bool pressed) {
  // The condition looks only at the new value, so the change from false to true ticks and the
  // change back does not.
  return view.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                           [](const bool&, const bool& now) { return now; }));
}

struct LipButton {
  ui::View label;
  bool pressed;
  MVButtonStyle style;

  ui::View body(ui::Context& ctx) const {
    const bool enabled = ctx.environment().isEnabled;
    const MVButtonColors c = enabled ? colors(style.variant) : disabledButtonColors();
    const MVButtonStyle::Metrics m = MVButtonStyle::metrics(style.size);
    // Without a lip the depth is 0, so the press offset and the bottom padding below vanish and
    // the button stays flat.
    const double depth = c.lip ? MVDepth::lip : 0;
    // The offset, the tick and the animation all follow this flag and not the raw pressed state,
    // which is what keeps a disabled button still and silent.
    const bool down = pressed && enabled;
    const ui::Shape shape = ui::RoundedRectangle(m.radius);

    // Only a minimum height is set, so a label that wraps to its second line can make the button
    // taller.
    ui::FlexFrame frame{.minHeight = m.minHeight};
    if (style.fillWidth) frame.maxWidth = ui::infinity;
    ui::View face = ui::fill(shape, c.face).accessibilityIdentifier("face");
    if (c.border)
      face = ui::ZStack(
          {face,
           ui::strokeBorder(shape, *c.border, MVDepth::border).accessibilityIdentifier("border")});
    // The order of modifiers matters. The offset comes after the face is attached, so label and
    // face slide together; the lip is attached after the offset, so it stays put while the face
    // moves down over it.
    ui::View v = label.font(mvFont(MVFace::nunitoBlack, m.fontSize, ui::TextStyle::headline))
                     .lineLimit(2)
                     .multilineTextAlignment(ui::TextAlignment::center)
                     .foregroundStyle(c.label)
                     .tint(c.label)
                     .padding(ui::Edges::horizontal(), m.padding)
                     .frame(frame)
                     .background(face)
                     .offset(0, down ? depth : 0);
    if (c.lip)
      v = v.background(ui::fill(shape, *c.lip).accessibilityIdentifier("lip").offset(0, depth),
                       ui::Alignment::top());
    // An offset moves the drawing but not the layout, so this padding reserves the room the lip
    // hangs into. With a 4-point lip, a large button takes at least 54 + 4 = 58 points.
    v = v.padding(ui::Edges::only(ui::Edge::bottom), depth);
    // The flag already holds the new state here, so going down uses the press motion and coming up
    // the release motion.
    return tickOnPress(v, down).animation(down ? MVMotion::pressDown : MVMotion::pressUp, down);
  }
};

struct IconButton {
  ui::View label;
  bool pressed;
  ui::View body(ui::Context& ctx) const {
    const bool down = pressed && ctx.environment().isEnabled;
    return tickOnPress(label.opacity(down ? 0.6 : 1), down);
  }
};

struct AppleButton {
  ui::View label;
  bool pressed;
  ui::View body(ui::Context& ctx) const {
    const bool dark = ctx.environment().colorScheme == ui::ColorScheme::dark;
    // Ink and face are picked from the same flag as opposites, so the label stands out in both
    // schemes.
    const ui::Color ink = dark ? ui::Color::black() : ui::Color::white();
    const ui::Color face = dark ? ui::Color::white() : ui::Color::black();
    return label.font(mvSystemFont(17, ui::FontWeight::semibold))
        .foregroundStyle(ink)
        .tint(ink)
        .frame({.maxWidth = ui::infinity, .minHeight = 54, .maxHeight = 54})
        .background(ui::fill(ui::RoundedRectangle(16), face).accessibilityIdentifier("face"))
        .opacity(pressed ? 0.8 : 1);
  }
};

// An open ring in the label's colour: the kit's stand-in for the platform's spinner.
struct Spinner {
  ui::View body(ui::Context& ctx) const {
    // Without a foreground style in the environment, the ring falls back to the primary label
    // colour.
    const ui::ShapeStyle ink =
        ctx.environment().foregroundStyle.value_or(ui::EnvironmentValues::primaryLabel());
    ui::StrokeStyle line;
    line.lineWidth = 2;
    line.lineCap = ui::LineCap::round;
    return ui::stroke(ui::Circle().trim(0, 0.75), ink, line)
        .frame(18, 18)
        .accessibilityIdentifier("spinner");
  }
};

}  // namespace

// The values are minimum height, font size, side padding and radius, in that order. Small leaves
// the switch for the final return, so every path returns a value.
MVButtonStyle::Metrics MVButtonStyle::metrics(Size size) {
  switch (size) {
    case Size::large:
      return {54, 17, 20, MVRadius::button};
    case Size::medium:
      return {46, 16, 20, MVRadius::button};
    case Size::small:
      break;
  }
  return {38, 14, 14, 12};
}

// Both optionals are empty, so LipButton draws neither border nor lip and works with a depth of 0.
MVButtonColors disabledButtonColors() {
  return {MVColor::fill, std::nullopt, MVColor::textDisabled, std::nullopt};
}

ui::View MVButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return LipButton{configuration.label, configuration.isPressed, *this};
}

ui::View MVIconButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return IconButton{configuration.label, configuration.isPressed};
}

ui::View MVAppleButtonStyle::operator()(const ui::ButtonConfiguration& configuration) const {
  return AppleButton{configuration.label, configuration.isPressed};
}

ui::View MVBusyLabel(bool busy, ui::View label) {
  // The label is made invisible but stays in the layout, which is what holds the button's size
  // while the spinner shows.
  ui::View shown = label.opacity(busy ? 0 : 1);
  // The spinner exists only while busy, so it is inserted and removed, and its opacity transition
  // has something to fade.
  if (busy) shown = shown.overlay(ui::View(Spinner{}).transition(ui::Transition::opacity()));
  return shown.animation(MVMotion::snappy, busy);
}

ui::View mvDimmed(ui::View view, bool dimmed) {
  return view.opacity(dimmed ? 0.4 : 1)
      .allowsHitTesting(!dimmed)
      .animation(MVMotion::snappy, dimmed);
}

}  // namespace MarvaneDesign
