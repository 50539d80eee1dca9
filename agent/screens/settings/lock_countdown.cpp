/*
 * Stacks a large figure over its unit and combines them for accessibility, so "6" and "days" are
 * read together. Both strings are drawn as given; nothing counts down here, and the figure changes
 * when the caller passes a new value.
 */
#include "agent/screens/settings/lock_countdown.hpp"

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVLockCountdown::body(ui::Context&) const {
  // Equal-width digits keep the figure steady as it changes, and the transition is set for a
  // falling value.
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 2},
                    {ui::Text(value)
                         .font(mvFont(MVFace::fredokaSemiBold, 92, ui::TextStyle::largeTitle))
                         .monospacedDigit()
                         .foregroundStyle(MVColor::ink)
                         .modifier(ui::numericTextTransition(ui::NumericDirection::countingDown)),
                     mvLineBox(ui::Text(unit), {.face = faceName(MVFace::nunitoBold),
                                                .size = 18,
                                                .relativeTo = ui::TextStyle::title3})
                         .foregroundStyle(MVColor::text)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
