#pragma once

// What stands in the reply bar's place once a thread takes no more replies: a glyph (the
// lock, as a rule) level with the first line of the caller's words, centred, read as one.
//
//   MVThreadLockedBar{.text = "Replies are closed", .glyph = MVThreadIcon::lock}

#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadLockedBar {
  std::string text;
  MarvaneDesign::MVThreadIcon glyph = MarvaneDesign::MVThreadIcon::lock;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
