#pragma once

// A titled card of the thread feed: an icon and a title, a muted line under them, then what
// the caller puts there, on the thread card face.
//
//   MVThreadFeedCard{.glyph = MVThreadIcon::sprout, .title = "New here?", .line = "Start with",
//                    .inset = 16, .content = links}

#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadFeedCard {
  MVThreadIcon glyph = MVThreadIcon::sprout;
  std::string title;
  std::string line;    // shown whatever it holds, also when empty
  double inset = 16;   // the margin on the leading and trailing sides
  ui::View content{};  // under the line

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
