/*
 * Answers two questions for each layer of the room: how it stands when the door is open or closed,
 * and how its fade is timed on the way there.
 */
#include "agent/screens/chat/chat_door.hpp"

namespace MarvaneChat::MVChatOpening {

ui::Animation spring() { return ui::Animation::spring(0.3, 1); }
ui::Animation quickSpring() { return ui::Animation::spring(0.24, 1); }
ui::Animation reduced() { return ui::Animation::easeOut(0.15); }

Look look(MVChatOpeningPart part, bool open, Motion motion) {
  // An open layer sits in its natural place, and reduced motion leaves just the opacity to change.
  const bool moves = !open && motion == Motion::full;
  Look l{.opacity = open ? 1.0 : 0.0, .takesPresses = open};
  if (moves && part == MVChatOpeningPart::foot) l.scaleX = 0.97;
  if (moves && part == MVChatOpeningPart::header) l.dy = -18;
  if (moves && part == MVChatOpeningPart::feed) l.dy = 26;
  return l;
}

ui::Animation fade(MVChatOpeningPart part, bool open, Motion motion) {
  if (motion == Motion::reduced) return reduced();
  struct Timing {
    double duration, delay;  // milliseconds
  };
  // By part: opening, then closing.
  static constexpr Timing kDoorTimings[4][2] = {
      {{54, 0}, {136, 94}}, {{92, 25}, {108, 42}}, {{110, 33}, {98, 32}}, {{54, 12}, {104, 78}}};
  // Rows follow the order of MVChatOpeningPart. The header opens with a 92 ms fade after 25 ms and
  // closes with 108 ms after 42.
  const Timing t = kDoorTimings[static_cast<int>(part)][open ? 0 : 1];
  return ui::Animation::linear(t.duration / 1000).delayed(t.delay / 1000);
}

}  // namespace MarvaneChat::MVChatOpening
