#pragma once

// The placeholder of a desktop chat whose messages have not arrived: a day capsule and
// bubbles from others and from the reader, swept by the wide shimmer, read out as one
// element with the caller's label. It holds nothing and takes no input; the caller says how
// wide a bubble may be.
//
//   MVWideChatSkeleton{.maxBubble = 380, .label = words.loading}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideChatSkeleton {
  double maxBubble = 380;  // the widest bubble the column allows; the design assumes 380
  std::string label;       // what a screen reader says for the whole placeholder

  // The factor on the bubbles' design widths: at most 1, and 1/380 for a width of at most a
  // point or none at all, so a bubble is never wider than designed.
  static double scale(double maxBubble);
  // A bubble's drawn width: its design width times the scale, to the nearest point.
  static double bubbleWidth(double design, double maxBubble);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
