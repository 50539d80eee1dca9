#pragma once

// A note in the place of the desktop reply box, as tall and of the same face: a glyph and a
// few centred words (why replies are closed, say). Read as one element.
//
//   MVWideThreadReplyNote{.text = "Replies are closed on this thread", .glyph = MVThreadIcon::lock}

#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadReplyNote {
  std::string text;
  MarvaneDesign::MVThreadIcon glyph = MarvaneDesign::MVThreadIcon::lock;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
