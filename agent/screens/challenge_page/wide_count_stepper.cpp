/*
 * Works out both possible next values while building, then hands them to the keys and to the
 * accessibility actions as ready closures. Pressing one only calls the caller back; the display
 * changes when the caller builds the stepper again with a new value. All limits go through
 * bounds(), so the keys, the steps and the shown text agree on the same range.
 */
#include "agent/screens/challenge_page/wide_count_stepper.hpp"

#include <algorithm>

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kStepKeySide = 34;
constexpr double kStepNumberWidth = 46;

struct StepKey {
  const char* symbol;
  bool active;
  std::string label;
  std::function<void()> step;
};

// The frame comes before the background and border, so the circle is 34 across whatever the
// symbol's size, and the content shape makes that whole circle the target. A spent key is both
// faint and disabled.
ui::View stepKey(const StepKey& key) {
  return ui::Button(ui::Symbol(key.symbol)
                        .font(mvSystemFont(13, ui::FontWeight::heavy))
                        .foregroundStyle(key.active ? MVColor::text : MVColor::textFaint)
                        .frame(kStepKeySide, kStepKeySide)
                        .background(ui::fill(ui::Circle(), MVColor::well))
                        .overlay(ui::strokeBorder(ui::Circle(), MVColor::line, 1))
                        .contentShape(ui::Circle()),
                    key.step)
      .buttonStyle(plainPress)
      .disabled(!key.active)
      .modifier(ui::help(key.label))
      .accessibilityLabel(key.label);
}

}  // namespace

// Raises a low upper bound to the lower one: {5, 3} reads as {5, 5}, where a value of 5 leaves
// both keys disabled.
MVWideCountStepper::Range MVWideCountStepper::bounds() const {
  return {range.lower, std::max(range.lower, range.upper)};
}

// A value at or under the lower bound gives the bound itself: in 1…10, 4 gives 3, while 1 and 0
// both give 1.
int MVWideCountStepper::fewer() const {
  const Range r = bounds();
  return value <= r.lower ? r.lower : value - 1;
}

int MVWideCountStepper::more() const {
  const Range r = bounds();
  return value >= r.upper ? r.upper : value + 1;
}

// With plusAtMax and a top of 10, both 10 and 12 read "10+"; otherwise the value is shown as it
// is, even outside the range.
std::string MVWideCountStepper::shown() const {
  const Range r = bounds();
  if (plusAtMax && value >= r.upper) return std::to_string(r.upper) + "+";
  return std::to_string(value);
}

ui::View MVWideCountStepper::body(ui::Context&) const {
  const Range r = bounds();
  // The closures hold copies of the callback and the number, so they do not depend on this struct
  // outliving body. An empty callback makes a step do nothing.
  auto report = onChange;
  const int down = fewer();
  const int up = more();
  auto send = [report](int n) {
    return [report, n] {
      if (report) report(n);
    };
  };
  // Even-width digits and a least width of 46 keep the keys still as the number changes. It is
  // hidden from screen readers because the whole stepper speaks shown() as its value.
  ui::View number =
      mvLineBoxFaced(ui::Text(shown()), {.size = 26, .relativeTo = ui::TextStyle::title2})
          .foregroundStyle(MVColor::text)
          .monospacedDigit()
          .modifier(ui::numericTextTransition())
          .frame({.minWidth = kStepNumberWidth})
          .accessibilityHidden();
  // The stepper is one adjustable element, so its two actions stand in for the keys. They have no
  // disabled state: at a limit they report the bound again, such as 10 at the top of 1…10.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4},
                    {stepKey({"minus", r.lower < value, fewerLabel, send(down)}), number,
                     stepKey({"plus", value < r.upper, moreLabel, send(up)})})
      .animation(MVMotion::snap, value)
      .accessibilityElement()
      .accessibilityValue(shown())
      .accessibilityAddTraits(ui::AccessibilityTrait::adjustable)
      .accessibilityAction("increment", send(up))
      .accessibilityAction("decrement", send(down));
}

}  // namespace MarvaneChallengePage
