/*
 * Wraps the caller's content in a full-width button and replaces whatever the content would say
 * aloud with the label, stating the button trait by hand.
 */
#include "agent/screens/challenge_page/board_pinned.hpp"

#include "agent/screens/challenge_page/raised_press.hpp"

namespace MarvaneChallengePage {

ui::View MVBoardPinned::body(ui::Context&) const {
  return ui::Button(content.padding(ui::Edges::horizontal(), 12).frame({.maxWidth = ui::infinity}),
                    action)
      .buttonStyle(MVRaisedPress{})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace MarvaneChallengePage
