#pragma once

// One line of small text with a bright band that sweeps across it every 1.4 seconds, while
// a room connects or syncs. Every such label on screen moves in step, by the motion clock.
// Plain, and still, with reduce motion and until its width is known.
//
//   MVChatSyncingLabel{.text = "Connecting…"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatSyncingLabel {
  std::string text{};
  ui::View body(ui::Context& ctx) const;

  // The band's ends along the label, as fractions of a label `width` wide, at `seconds` on
  // the motion clock: it runs from wholly before the text to wholly past it.
  struct Band {
    double from = 0;
    double to = 0;
  };
  static Band band(double width, double seconds);
};

}  // namespace MarvaneChat
