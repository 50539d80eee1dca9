/*
 * Sets the symbol and the sentence on the shared toast ground; the trailing spacer takes the
 * leftover width, so both stay at the leading edge, and the row is combined into one accessibility
 * element.
 */
#include "agent/screens/profile/note_toast.hpp"

#include "agent/screens/profile/internal/toast_ground.hpp"

namespace MarvaneProfile {

ui::View MVNoteToast::body(ui::Context&) const {
  return internal::onToastGround(
             ui::HStack({.spacing = 10}, {internal::toastSymbol(systemImage),
                                          internal::toastSentence(text), ui::Spacer(0)})
                 .padding(ui::Edges::horizontal(), 16)
                 .padding(ui::Edges::vertical(), 12))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneProfile
