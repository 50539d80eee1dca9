/*
 * Draws the two segments on their well and passes a tap on to the owner. The body describes each
 * segment as a SwitchSegment, and a helper turns it into a button, with the raised key behind the
 * chosen one. No selection is kept here: the highlight follows the months flag, so a tap moves it
 * only once the owner shows the switch again with a new value. The selection feedback is tied to
 * that same flag and not to the tap.
 */
#include "agent/screens/challenge_page/view_switch.hpp"

#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

struct SwitchSegment {
  const char* symbol;
  bool chosen;
  std::string label;
  std::function<void()> pick;
};

// The same shape twice, the lower copy shifted down by 2, so a thin lip shows under the face and
// the key looks raised.
ui::View raisedKey() {
  const ui::Shape shape = ui::RoundedRectangle(9);
  return ui::ZStack(
      {ui::fill(shape, MVColor::line).offset(0, 2), ui::fill(shape, MVColor::surface)});
}

ui::View segment(const SwitchSegment& s) {
  ui::View face = ui::Symbol(s.symbol)
                      .font(mvSystemFont(17, ui::FontWeight::bold))
                      .foregroundStyle(s.chosen ? MVColor::ink : MVColor::text3)
                      .frame(40, 32);
  // The key is added as a background, so it fits itself to the 40 × 32 face and both segments stay
  // the same size.
  if (s.chosen) face = face.background(raisedKey());
  ui::AccessibilityTrait traits = ui::AccessibilityTrait::button;
  if (s.chosen) traits = traits | ui::AccessibilityTrait::selected;
  return ui::Button(face, s.pick)
      .buttonStyle(plainPress)
      .accessibilityLabel(s.label)
      .accessibilityAddTraits(traits);
}

}  // namespace

ui::View MVViewSwitch::body(ui::Context&) const {
  // The callback is copied so that the button closures own it and don't refer back to this view
  // value.
  auto pick = onPick;
  // Binds each segment to its fixed choice, so a tap reports that choice and doesn't toggle the
  // current one.
  auto choose = [pick](bool months) {
    return [pick, months] {
      // Without a callback a tap is simply ignored; calling an empty function would throw.
      if (pick) pick(months);
    };
  };
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 2},
                    {segment({"point.topleft.down.to.point.bottomright.curvepath", !months,
                              pathLabel, choose(false)}),
                     segment({"calendar", months, monthsLabel, choose(true)})})
      .padding(3)
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::well))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, months));
}

}  // namespace MarvaneChallengePage
