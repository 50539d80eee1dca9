#pragma once

// The band at the foot of a desktop thread page that holds the reply box: its content centred
// and kept to the thread column's width, over a wash that fades from clear at the band's top to
// the page colour, so the words scrolling under it fade out.
//
//   MVWideThreadDock{.content = ui::View(replyBox)}

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadDock {
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
