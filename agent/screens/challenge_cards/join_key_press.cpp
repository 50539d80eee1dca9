/*
 * Turns a button's label and press state into a key that sinks by kJoinKeyDepth, with a single
 * flag driving the offset, the animation and the haptic.
 */
#include "agent/screens/challenge_cards/join_key_press.hpp"

#include "agent/kit/design/tokens/motion.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {
constexpr double kJoinKeyRadius = 16;
constexpr double kJoinKeyDepth = 4;
}  // namespace

ui::View MVJoinKeyPress::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed && tappable;
  // The offset comes before the background, so only the face moves; bottom padding equal to the
  // depth keeps the lip inside the key's frame.
  return configuration.label.offset(0, pressed ? kJoinKeyDepth : 0)
      .background(ui::fill(ui::RoundedRectangle(kJoinKeyRadius), lip).offset(0, kJoinKeyDepth),
                  ui::Alignment::top())
      .padding(ui::Edges::only(ui::Edge::bottom), kJoinKeyDepth)
      .contentShape(ui::Rectangle())
      .animation(pressed ? MVMotion::pressIn : MVMotion::pressOut, pressed)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                    [](const bool&, const bool& now) { return now; }));
}

}  // namespace MarvaneChallengeCards
