#pragma once

// The help story's mock browser: an address bar in which a masked address is typed, a loading
// bar, the page's header and two skeleton rows sliding in, and the blocked card that wipes
// over them with its red shield and line. A pure drawing of one frame; the story places it.
//
//   MVHelpBrowser{.frame = frame, .page = page, .typed = "•••", .caret = true}

#include <string>

#include "agent/screens/stories/help_frame.hpp"
#include "agent/screens/stories/help_page.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVHelpBrowser {
  // The address typed into the bar, five bullets and ".com", and the site's own name.
  static const std::string& maskedHost();

  MVHelpFrame frame;
  MVHelpPage page;
  std::string typed;  // the part of the address shown now
  bool caret = false;

  // The part of the masked host typed at the frame's typing share: its first ⌈9 × share⌉
  // characters.
  static std::string typedPart(double share);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
