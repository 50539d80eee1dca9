/*
 * Draws a countdown capsule with two faces chosen by the released flag. Before release it is a
 * plain readout whose arc follows the fraction; afterwards the arc is full, the words change and
 * the same capsule becomes a button. Both faces share one layout, so the switch keeps the insets
 * and the minimum height.
 */
#include "agent/screens/challenge_page/wide_timer_chip.hpp"

#include <numbers>
#include <vector>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_page/wide_breath_ring.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kTimerRing = 14;
constexpr double kTimerLine = 2.5;

// Layers go from back to front: track, progress arc, check. The drawn value is a share of the
// circle, so 0.3 covers 108 degrees.
ui::View timerRing(double drawn, bool released) {
  std::vector<ui::View> layers{
      ui::stroke(ui::Circle(), MVColor::line, {.lineWidth = kTimerLine, .dash = {}})};
  // At zero the arc is left out, since its round caps could still leave a dot; the quarter turn
  // back makes it start at the top instead of the right.
  if (drawn > 0)
    layers.push_back(
        ui::stroke(ui::Circle().trim(0, drawn), MVColor::brand,
                   {.lineWidth = kTimerLine, .lineCap = ui::LineCap::round, .dash = {}})
            .rotationEffect(-std::numbers::pi / 2));
  if (released)
    layers.push_back(ui::Symbol("checkmark")
                         .font(mvSystemFont(7, ui::FontWeight::black))
                         .foregroundStyle(MVColor::ink));
  return ui::ZStack(std::move(layers)).frame(kTimerRing, kTimerRing);
}

}  // namespace

ui::View MVWideTimerChip::body(ui::Context&) const {
  ui::View chip = ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 7},
                             {timerRing(released ? 1 : ringFraction(fraction), released),
                              mvLineBox(ui::Text(released ? doneText : text),
                                        MVLineBox::weighted(MVWeight::black, 13, std::nullopt,
                                                            ui::TextStyle::footnote))
                                  .foregroundStyle(MVColor::text)
                                  .monospacedDigit()
                                  .lineLimit(1)})
                      .padding(ui::EdgeInsets{.top = 0, .leading = 9, .bottom = 0, .trailing = 12})
                      .frame({.minHeight = 28})
                      .background(ui::fill(ui::Capsule(), MVColor::surface))
                      .overlay(ui::strokeBorder(ui::Capsule(), MVColor::lineSoft, 1));
  // Until release there is no button at all, so onDone cannot run early.
  if (!released) return chip.accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return ui::Button(chip.contentShape(ui::Capsule()), onDone).buttonStyle(plainPress);
}

}  // namespace MarvaneChallengePage
