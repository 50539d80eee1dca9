/*
 * Builds a row of a symbol and a single line of text, stretched to the width offered and at least
 * mvMinTouch tall. It only displays: nothing here takes a press.
 */
#include "agent/screens/urge/lock_line.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/measures.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVLockLine::body(ui::Context&) const {
  // The colour is set on the row rather than on its two children, so symbol and text change
  // together.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                    {ui::Symbol(locked ? "lock.fill" : "clock")
                         .font(mvSystemFont(13, ui::FontWeight::bold)),
                     ui::Text(text)
                         .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                         .lineLimit(1)})
      .foregroundStyle(MVColor::night300)
      .frame({.maxWidth = ui::infinity, .minHeight = mvMinTouch})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneUrge
