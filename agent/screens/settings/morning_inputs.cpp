/*
 * Draws five small views for the morning screens from values the caller owns: a microphone key, a
 * text field, a strip for a finished line, a window bar and a card. None of them keeps state;
 * typing goes straight into the caller's binding and presses run the caller's action. Two of them
 * compute before they draw: the key maps its sound level to a ring scale, and the bar maps its
 * window to a position once its real width is known.
 */
#include "agent/screens/settings/morning_inputs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/settings/morning_lines.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {

namespace {

// The raised circle the microphone key stands on; the label sinks onto its lip while
// pressed, with a tick.
struct RoundLipPress {
  // The same isPressed value moves the label, presses the lip and picks the animation, so the
  // three change together. The feedback's condition returns the new value, which gives a tick on
  // the way down and none on release.
  ui::View operator()(const ui::ButtonConfiguration& c) const {
    const double depth = 4;
    return c.label.offset(0, c.isPressed ? depth : 0)
        .background(LipShape{.shape = ui::Circle(),
                             .face = MVColor::brand,
                             .lip = MVColor::brandLip,
                             .border = std::nullopt,
                             .borderWidth = 0,
                             .depth = depth,
                             .pressed = c.isPressed})
        .animation(c.isPressed ? MVMotion::press : MVMotion::release, c.isPressed)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, c.isPressed,
                                      [](bool, bool now) { return now; }));
  }
};

}  // namespace

double MVMicKey::ringScale(double level, bool reduceMotion) {
  // With reduced motion the scale is constant whatever the level, so the ring still shows
  // listening but has no change of scale to animate.
  if (reduceMotion) return 1.25;
  if (!(level > 0)) return 1.15;
  // The cap keeps a loud level from growing the ring past 1.5, which is 144 points across for the
  // 96-point key.
  return 1.15 + 0.35 * std::min(level, 1.0);
}

ui::View MVMicKey::body(ui::Context& ctx) const {
  const double scale = ringScale(level, ctx.environment().reduceMotion);
  ui::View key = ui::Button(ui::Symbol(listening ? "stop.fill" : "mic.fill")
                                .font(ui::Font::system(34, ui::FontWeight::bold))
                                .foregroundStyle(MVColor::onBrand)
                                .frame(96, 96),
                            action)
                     .buttonStyle(RoundLipPress{})
                     .accessibilityLabel(label);
  // Left empty unless listening. When drawn, the ring starts at the key's own size and shows
  // because its scale is at least 1.15.
  ui::View ring;
  if (listening)
    ring = ui::fill(ui::Circle(), MVColor::brand)
               .opacity(0.22)
               .frame(96, 96)
               .scaleEffect(scale, scale)
               .animation(ui::Animation::easeOut(0.12), scale);
  return key.background(ring).modifier(
      ui::sensoryFeedback(ui::HapticFeedback::selection, listening));
}

// The field itself uses the plain style; its look comes from the fill and the border here, which
// share one shape so that their corners match.
ui::View MVTypingField::body(ui::Context&) const {
  const ui::Shape box = ui::RoundedRectangle(14);
  return ui::TextField(placeholder, text)
      .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
      .font(mvFont(MVFace::nunitoBold, 18, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .padding(ui::Edges::horizontal(), 14)
      .frame({.maxWidth = ui::infinity, .minHeight = 54})
      .background(ui::fill(box, MVColor::surface))
      .overlay(ui::strokeBorder(box, MVColor::line, 1.5));
}

// The check is hidden from accessibility and the rest combined, so the strip is read as its line
// alone.
ui::View MVSaidStrip::body(ui::Context&) const {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {ui::Symbol("checkmark")
                         .font(ui::Font::system(13, ui::FontWeight::black))
                         .foregroundStyle(ui::Color::white())
                         .frame(28, 28)
                         .background(ui::fill(ui::Circle(), MVColor::leaf))
                         .accessibilityHidden(),
                     ui::Text(line)
                         .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::body))
                         .foregroundStyle(MVColor::leafInk)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(20), MVColor::leafTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

MVWindowBar::Placement MVWindowBar::place(double width) const {
  // A width that is infinite or NaN counts as 0, as does a negative one, so no such value reaches
  // the layout.
  const double w = std::isfinite(width) ? std::max(width, 0.0) : 0;
  // Widened to 64 bits before subtracting, because the difference of two ints can overflow an int.
  // A range that runs backwards becomes 0.
  const std::int64_t span = std::max<std::int64_t>(std::int64_t{to} - from, 0);
  // An empty range divides by 1 instead of 0; its offsets are all clamped to 0, so both ends land
  // at the leading edge.
  const double divisor = span >= 2 ? static_cast<double>(span) : 1;
  auto at = [&](int value) {
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t{value} - from, 0, span);
    return w * static_cast<double>(offset) / divisor;
  };
  const double startX = at(start);
  const double endX = at(end);
  // For 360 to 480 inside 300 to 600 on a bar 200 wide, the ends lie at 40 and 120, so the mark is
  // 80 wide. A window that ends before it starts gives a negative difference and gets the minimum
  // of 8.
  return {startX, std::max(8.0, endX - startX)};
}

ui::View MVWindowBar::body(ui::Context&) const {
  // The closure holds a copy of the bar, since it needs the measured width and must not depend on
  // this object still being alive when it runs.
  return ui::GeometryReader([bar = *this](const ui::GeometryProxy& proxy) {
           const Placement p = bar.place(proxy.size.width);
           return ui::ZStack(
               ui::Alignment::leading(),
               {ui::fill(ui::Capsule(), MVColor::sunk),
                ui::fill(ui::Capsule(), MVColor::sun).frame(p.width, 10).offset(p.x, 0)});
         })
      .frame(std::nullopt, 10)
      .accessibilityHidden();
}

// The frame comes after the padding and before the background, so the colour covers the full width
// and the padding too.
ui::View MVDawnCard::body(ui::Context&) const {
  return content.padding(18)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::fill(ui::RoundedRectangle(28), MVColor::dawn));
}

}  // namespace MarvaneDesign
