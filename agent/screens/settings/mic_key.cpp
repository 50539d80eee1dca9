/*
 * Draws a round 96-point key whose symbol switches between a microphone and a stop sign, with a
 * translucent ring behind it while listening. It keeps no state of its own: body turns the
 * caller's level into a scale through ringScale, and a press runs the caller's action. The ring
 * therefore grows or shrinks when the caller builds the key again with a new level.
 */
#include "agent/screens/settings/mic_key.hpp"

#include <algorithm>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The raised circle the microphone key stands on; the label sinks onto its lip while
// pressed, with a tick.
struct RoundLipPress {
  ui::View operator()(const ui::ButtonConfiguration& c) const {
    // The label's shift and the lip share this one depth, so the symbol sinks exactly as far as
    // the lip is deep.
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
                                      [](auto, auto now) { return now; }));
  }
};

}  // namespace

double MVMicKey::ringScale(double level, bool reduceMotion) {
  if (reduceMotion) return 1.25;
  // Negated so that NaN, which fails every comparison, gets the resting scale together with zero
  // and negative levels. A level of 0.5 gives 1.15 + 0.35 * 0.5 = 1.325, and the largest result is
  // 1.5.
  if (!(level > 0)) return 1.15;
  return 1.15 + 0.35 * std::min(level, 1.0);
}

ui::View MVMicKey::body(ui::Context& ctx) const {
  const double scale = ringScale(level, ctx.environment().reduceMotion);
  ui::View key = ui::Button(ui::Symbol(listening ? "stop.fill" : "mic.fill")
                                .font(mvSystemFont(34, ui::FontWeight::bold))
                                .foregroundStyle(MVColor::onBrand)
                                .frame(96, 96),
                            action)
                     .buttonStyle(RoundLipPress{})
                     .accessibilityLabel(label);
  // Stays an empty view when not listening, so the background call below needs no second case.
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

}  // namespace MarvaneSettings
