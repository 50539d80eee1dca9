#pragma once

// The help story's green day pill: a flame and the caller's label for the frame's day, as
// wide as the label of day 90 so it keeps its width while the days count up.
//
//   MVHelpDayPill{.frame = frame, .label = page.day}

#include <functional>
#include <string>

#include "agent/screens/stories/help_frame.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

struct MVHelpDayPill {
  MVHelpFrame frame;
  std::function<std::string(int)> label;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
