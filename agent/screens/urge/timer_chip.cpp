/*
 * Builds the timer chip in two states from one face. While the timer runs, the face is a plain
 * element with the ring's share and the time text; once released, the same face shows a full ring,
 * a check mark and the closing words, and is wrapped in a button. The chip keeps no time itself,
 * so the caller must pass new values for it to move on.
 */
#include "agent/screens/urge/timer_chip.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/moon_ring.hpp"
#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kTimerRingSide = 24;
constexpr double kTimerRingStroke = 11;
constexpr double kTimerLeading = 10;
constexpr double kTimerTrailing = 16;
constexpr double kTimerMinHeight = 44;

ui::View timerRing(const MVTimerChip& chip) {
  // Release overrides the fraction, so the ring closes even if the caller's last share was, say,
  // 0.02 or 0.
  std::vector<ui::View> layers{ui::View(
      MVMoonRing{.fraction = chip.released ? 1 : chip.fraction, .stroke = kTimerRingStroke})};
  if (chip.released)
    layers.push_back(ui::Symbol("checkmark")
                         .font(mvSystemFont(10, ui::FontWeight::black))
                         .foregroundStyle(MVColor::moon)
                         .accessibilityIdentifier("timer.check")
                         .accessibilityHidden());
  return ui::ZStack(std::move(layers)).frame(kTimerRingSide, kTimerRingSide);
}

ui::View timerFace(const MVTimerChip& chip) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                    {timerRing(chip),
                     ui::Text(chip.released ? chip.doneText : chip.text)
                         .font(mvFont(MVFace::fredokaSemiBold, 18, ui::TextStyle::headline))
                         .monospacedDigit()
                         .foregroundStyle(ui::Color::white())
                         .lineLimit(1)})
      .padding({.top = 0, .leading = kTimerLeading, .bottom = 0, .trailing = kTimerTrailing})
      .frame({.minHeight = kTimerMinHeight})
      .background(ui::fill(ui::Capsule(), MVColor::night800).accessibilityIdentifier("timer.face"));
}

}  // namespace

ui::View MVTimerChip::body(ui::Context&) const {
  // Nothing can be pressed before release, so onDone cannot run early. Combining the children lets
  // the chip be heard as one element.
  if (!released)
    return timerFace(*this).accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return ui::Button(timerFace(*this), onDone).buttonStyle(plainPress);
}

}  // namespace MarvaneUrge
