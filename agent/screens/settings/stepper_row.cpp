/*
 * Draws the title, the minus key, the value and the plus key in one row, both keys built by the
 * same helper. The row holds no number: a press just calls the caller's callback, and the change
 * shows once the caller passes a new value string. That string also triggers the animation and the
 * selection haptic.
 */
#include "agent/screens/settings/stepper_row.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

namespace {

// The one enabled flag sets both the symbol's colour and whether the button takes presses, so a
// key cannot look usable while it is disabled.
ui::View stepperKey(const char* symbol, bool enabled, const std::string& label,
                    const std::function<void()>& action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(mvSystemFont(17, ui::FontWeight::heavy))
                        .foregroundStyle(enabled ? MVColor::ink : MVColor::disabled)
                        .frame(44, 44)
                        .background(ui::fill(ui::Circle(), MVColor::wash)),
                    action)
      .buttonStyle(sheets::plainPress)
      .disabled(!enabled)
      .accessibilityLabel(label);
}

}  // namespace

ui::View MVStepperRow::body(ui::Context&) const {
  // Rest dims the title and the value; a key at its bound dims itself alone.
  const ui::Color ink = rests ? MVColor::text3 : MVColor::text;
  // The value's minimum width of 64 holds the minus key in place while short values change, say
  // from "5" to "30".
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
                         .foregroundStyle(ink)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     stepperKey("minus", offersLess(), lessLabel, onLess),
                     ui::Text(value)
                         .font(mvFont(MVFace::fredokaSemiBold, 22, ui::TextStyle::largeTitle))
                         .monospacedDigit()
                         .foregroundStyle(ink)
                         .modifier(ui::numericTextTransition(ui::NumericDirection::countingUp))
                         .animation(MVMotion::quick, value)
                         .frame({.minWidth = 64}),
                     stepperKey("plus", offersMore(), moreLabel, onMore)})
      .frame({.minHeight = 56})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, value));
}

}  // namespace MarvaneSettings
