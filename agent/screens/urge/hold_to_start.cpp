/*
 * Runs a small state machine on three values kept in the view's state: the fill, whether a press
 * is held, and whether the hold has completed. The gesture reports press and release to `press`,
 * which animates the fill up or down, and calls `finish` once the hold has lasted long enough; the
 * default action calls `finish` directly. Once done is set, both callbacks return at once, so the
 * control stays full and pressed. Each build takes a `HoldLook` snapshot of the state, from which
 * the face, the lip and the words are drawn.
 */
#include "agent/screens/urge/hold_to_start.hpp"

#include <cmath>
#include <utility>

#include "agent/kit/design/controls/moon_ring.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

// The button's share of the control's side: at 220 it is 149.6 points across, the rest being left
// for the ring.
constexpr double kHoldInnerShare = 0.68;
constexpr double kHoldRingStroke = 3.4;
constexpr double kHoldLipDrop = 6;
// The face rests 3 points above the centre and goes to 2 below it when pressed, a travel of 5,
// while the lip fades out.
constexpr double kHoldFaceRest = -3;
constexpr double kHoldFacePressed = 2;
constexpr double kHoldSmallBelow = 190;
constexpr double kHoldEmptyingSeconds = 0.25;

struct HoldLook {
  double side;
  double inner;
  bool holding;
  bool done;
  double progress;
  // Completion counts as pressed, so the button stays down after `finish` has cleared the holding
  // flag.
  bool pressed() const { return holding || done; }
};

const std::string& holdWords(const MVHoldToStart& c, const HoldLook& look) {
  if (look.done) return c.startingLabel;
  return look.holding ? c.holdingLabel : c.label;
}

ui::View holdFace(const MVHoldToStart& c, const HoldLook& look) {
  // The label keeps 12 points less than the button's width, about 137.6 at a size of 220. The
  // floor of 0 matters for a tiny control, where the subtraction would go negative.
  const ui::View words =
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 6},
                 {ui::Symbol("hand.raised").font(mvSystemFont(26, ui::FontWeight::bold)),
                  ui::Text(holdWords(c, look))
                      .font(mvFont(MVFace::nunitoBlack, MVHoldToStart::labelSize(look.side),
                                   ui::TextStyle::headline))
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .lineLimit(2)
                      .modifier(ui::minimumScaleFactor(0.8))
                      .frame({.maxWidth = std::max(0.0, look.inner - 12)})});
  return ui::fill(ui::Circle(), MVPalette::grape500)
      .overlay(words.foregroundStyle(ui::Color::white()))
      .offset(0, look.pressed() ? kHoldFacePressed : kHoldFaceRest)
      .accessibilityIdentifier("hold.face");
}

ui::View holdButton(const MVHoldToStart& c, const HoldLook& look) {
  return ui::ZStack({ui::fill(ui::Circle(), MVPalette::grape700)
                         .offset(0, kHoldLipDrop)
                         .opacity(look.pressed() ? 0 : 1)
                         .accessibilityIdentifier("hold.lip"),
                     holdFace(c, look)})
      .frame(look.inner, look.inner);
}

}  // namespace

// The limit itself counts as large: 189 gives 15, 190 gives 17.
double MVHoldToStart::labelSize(double size) { return size < kHoldSmallBelow ? 15 : 17; }

ui::View MVHoldToStart::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kProgress{"progress"};
  static constexpr ui::StateKey<bool> kHolding{"holding"};
  static constexpr ui::StateKey<bool> kDone{"done"};
  auto progress = ctx.state(kProgress, 0.0);
  auto holding = ctx.state(kHolding, false);
  auto done = ctx.state(kDone, false);
  // A side that is not finite and positive becomes 0, so no bad number reaches the frames.
  const double side = std::isfinite(size) && size > 0 ? size : 0;
  const HoldLook look{side, kHoldInnerShare * side, holding.get(), done.get(), progress.get()};

  auto tx = ctx.transactions();
  // Done is set before the caller's code runs, so a second call, even one made from within
  // `onDone`, returns early.
  auto finish = [progress, holding, done, onDone = onDone] {
    if (done.get()) return;
    done.set(true);
    holding.set(false);
    progress.set(1.0);
    if (onDone) onDone();
  };
  auto press = [progress, holding, done, tx](bool p) {
    // A release reported after completion must not empty the full ring.
    if (done.get()) return;
    holding.set(p);
    // Without transactions there is nothing to animate with, so the fill jumps to its end value.
    if (!tx) return progress.set(p ? 1.0 : 0.0);
    if (p) {
      // From an empty ring this is (1 - 0) * 1.5 seconds, the same as the gesture's minimum
      // duration, so the ring closes as the hold completes.
      const double left = (1 - progress.get()) * kHoldSeconds;
      tx->withAnimation(ui::Animation::linear(left), [&] { progress.set(1.0); });
    } else {
      tx->withAnimation(ui::Animation::easeOut(kHoldEmptyingSeconds), [&] { progress.set(0.0); });
    }
  };
  // The ring follows the fill frame by frame, so a press let go part way empties from where
  // the ring stood.
  const ui::View ring = ui::Animatable(look.progress, [](double p) {
    return ui::View(MVMoonRing{.fraction = p, .stroke = kHoldRingStroke});
  });
  // The circular content shape keeps the square's corners from taking presses. Both feedback
  // conditions accept only a change to true, so letting go gives none.
  return ui::ZStack({ring, holdButton(*this, look)})
      .frame(side, side)
      .contentShape(ui::Circle())
      .onLongPressGesture({.minimumDuration = kHoldSeconds,
                           .maximumDistance = kMaxDrift,
                           .perform = finish,
                           .pressing = press})
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, look.holding,
                                    [](bool, bool now) { return now; }))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::success, look.done,
                                    [](bool, bool now) { return now; }))
      .animation(look.holding ? MVMotion::press : MVMotion::release, look.pressed())
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(actionLabel)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::accessibilityDefaultAction(finish));
}

}  // namespace MarvaneUrge
