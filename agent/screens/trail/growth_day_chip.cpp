/*
 * Sets the label and the day in a row on a tinted capsule, and replaces both with one spoken text.
 */
#include "agent/screens/trail/growth_day_chip.hpp"

#include <string>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

ui::View MVGrowthDayChip::body(ui::Context&) const {
  // One string serves the view and the spoken label, so the two cannot differ: the label Day with
  // day 12 is read as Day 12.
  const std::string digits = std::to_string(day);
  return ui::HStack({.spacing = 6},
                    {mvTextStyle(ui::Text(label), MVTextStyle::overline),
                     ui::Text(digits)
                         .font(mvFont(MVFace::fredokaSemiBold, 19, ui::TextStyle::title3))
                         .monospacedDigit()
                         .modifier(ui::numericTextTransition())})
      .foregroundStyle(text(hue))
      .padding(ui::Edges::horizontal(), 12)
      .frame(std::nullopt, height)
      .background(ui::fill(ui::Capsule(), tint(hue)).accessibilityIdentifier("growth.capsule"))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label + " " + digits);
}

}  // namespace MarvaneTrail
