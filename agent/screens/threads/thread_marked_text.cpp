/*
 * Turns the text and its marks into one attributed string, inks it, then sets it in the caller's
 * type role at full height.
 */
#include "agent/screens/threads/thread_marked_text.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/threads/internal/paper_text.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

ui::View MVThreadMarkedText::body(ui::Context&) const {
  return threadType(ui::Text(internal::inked(markedString(text, marks))), role)
      .fixedSize({.horizontal = false, .vertical = true});
}

}  // namespace MarvaneThreads
