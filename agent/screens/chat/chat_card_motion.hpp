#pragma once

// How the message action card moves, as pure rules of a progress p from 0 to 1 and the
// views that wear them: the action list fading out and the emoji grid gated in as the grid
// opens (`expand`), each grid row fading and rising after the one above it, the grid's edge
// fades, and the two pages trading places sideways (`push`). At every p exactly one of the
// list and the grid, and one of the two pages, takes presses and is read out.
//
//   ui::Animatable(open ? 1.0 : 0.0, [=](double p) { return chatListFade(list, p); }, curve)

#include <algorithm>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

// What a rule does to its content at one p.
struct MVChatMotionLook {
  double opacity = 1;
  double dx = 0;  // points, to the trailing side in a left-to-right layout
  double dy = 0;  // points down
  bool takesPresses = true;
  bool hidden = false;  // from assistive technologies
  friend bool operator==(const MVChatMotionLook&, const MVChatMotionLook&) = default;
};

namespace MVChatMotionRules {
MVChatMotionLook listFade(double p);
MVChatMotionLook pickerGate(double p);
MVChatMotionLook stagger(double p, int row);  // rows from 4 on move together
MVChatMotionLook fadeStrength(double p);
MVChatMotionLook pageOut(double p, double travel);
MVChatMotionLook pageIn(double p, double travel);
}  // namespace MVChatMotionRules

// The look applied in the order offset, opacity, presses, assistive technologies.
ui::View chatMotion(ui::View content, const MVChatMotionLook& look);

// Whether a scroll view's content runs on above and below what it shows.
struct MVChatScrollEdges {
  bool up = false;
  bool down = false;
  friend bool operator==(const MVChatScrollEdges&, const MVChatScrollEdges&) = default;

  struct Geometry {
    double offset = 0;  // the content's vertical offset
    double contentHeight = 0;
    double containerHeight = 0;
    double topInset = 0;
    double bottomInset = 0;
  };
  static MVChatScrollEdges of(const Geometry& g);
};

}  // namespace MarvaneChat
