#pragma once

// The message list's stand-in while its messages load: eight placeholder bubbles at the foot
// of the space, outgoing on every third, that breathe between half and nine tenths opacity,
// three seconds each way (still at 0.7 with reduce motion). Read out as one "Loading".
//
//   MVChatSkeleton{.maxBubble = 300, .label = ChatWords::loading(table)}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatSkeleton {
  double maxBubble = 300;  // the widest a bubble may be
  std::string label{};     // read out for the whole list

  ui::View body(ui::Context& ctx) const;

  // The placeholder of index i (the bottom one is 0): its side and bubble size.
  struct Row {
    bool outgoing = false;
    double width = 0;
    double height = 0;
    friend bool operator==(const Row&, const Row&) = default;
  };
  static Row row(int index, double maxBubble);
};

}  // namespace MarvaneChat
