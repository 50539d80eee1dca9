/*
 * Builds a button from a coin and the balance, with a progress ring round the coin when a goal is
 * set. A tap raises a counter kept in the view's state and then runs the caller's action; the
 * change in that counter is what sets off the haptic tick.
 */
#include "agent/kit/garden/coin_chip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

ui::StrokeStyle ringLine(ui::LineCap cap) {
  ui::StrokeStyle style;
  style.lineWidth = 3.2;
  style.lineCap = cap;
  return style;
}

ui::View goalRing(double share) {
  const ui::Shape ring = ui::Circle().inset(2.5);
  // The ring's radius is 12.5, so its 3.2-wide stroke runs from 10.9 to 14.1: inside the 30-point
  // frame and clear of the coin's radius of 10. The quarter turn back starts the arc at the top.
  return ui::ZStack(
             {ui::stroke(ring, ui::Color::white(), ringLine(ui::LineCap::butt))
                  .accessibilityIdentifier("coin.track"),
              ui::stroke(ring.trim(0, share), MVPalette::sunDeep, ringLine(ui::LineCap::round))
                  .rotationEffect(-std::numbers::pi / 2)
                  .accessibilityIdentifier("coin.progress"),
              MVCoin{.size = 20}})
      .frame(30, 30);
}

}  // namespace

double MVCoinChip::ringShare(double goal) {
  // The test for no number comes first because clamp would hand such a value straight back. A goal
  // of 1.3 gives a full ring and −0.2 an empty share.
  return std::isnan(goal) ? 0 : std::clamp(goal, 0.0, 1.0);
}

ui::View MVCoinChip::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // This asks whether a goal is present, not whether it is above zero, so a goal of 0 still gets
  // its track.
  const ui::View coin = goal ? goalRing(ringShare(*goal)) : ui::View(MVCoin{.size = 22});
  const ui::View label = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 5},
                                    {coin, ui::Text(balance)
                                               .font(mvFont(face, 17, ui::TextStyle::headline))
                                               .foregroundStyle(MVColor::sunInk)
                                               .lineLimit(1)
                                               .fixedSize()})
                             .padding({.leading = goal ? 4.0 : 7.0, .trailing = 12})
                             .frame(std::nullopt, 36);
  // The children are hidden from assistive technology, so the label and the button trait are set
  // again on the whole.
  return ui::Button(label,
                    [taps, action = action] {
                      taps.set(taps.get() + 1);
                      if (action) action();
                    })
      .buttonStyle(LipPress{
          .face = MVColor::sunTint, .lip = MVPalette::sunLip, .depth = 3, .shape = ui::Capsule()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(description)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, taps.get()));
}

}  // namespace MarvaneDesign
