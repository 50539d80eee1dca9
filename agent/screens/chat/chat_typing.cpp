/*
 * Draws the typing pill from a bare count, clamping it and building at most three cells before
 * handing them to the shared pill pieces.
 */
#include "agent/screens/chat/chat_typing.hpp"

#include <algorithm>
#include <vector>

#include "agent/screens/chat/internal/typing_pill.hpp"

namespace MarvaneChat {

ui::View MVChatTyping::body(ui::Context&) const {
  // A negative count is no one: it never becomes a bound of the loop.
  const std::size_t people = count > 0 ? static_cast<std::size_t>(count) : 0;
  const std::size_t cells = std::min(people, internal::kTypingMostFaces);
  std::vector<ui::View> faces;
  for (std::size_t i = 0; i < cells; ++i) {
    // With 3 people the third cell is still a face; with 5 it is the count cell, which is given 5.
    if (i == 2 && people > internal::kTypingMostFaces) {
      faces.push_back(internal::typingOverflowFace(people));
    } else {
      // Calling an empty function would throw, so without one the cell stays blank at its usual
      // size.
      ui::View drawn = face ? face(static_cast<int>(i)) : ui::EmptyView();
      faces.push_back(
          drawn.frame(internal::kTypingFace, internal::kTypingFace).clipShape(ui::Circle()));
    }
  }
  return internal::typingPill(internal::typingFacePile(std::move(faces)),
                              internal::typingDots(/*still=*/true))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
