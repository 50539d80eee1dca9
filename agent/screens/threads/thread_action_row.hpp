#pragma once

// The row of action buttons under a thread post or reply, on one line when it fits, else
// wrapping from the leading edge without gaps. Under a post four or more actions spread edge
// to edge and the row reaches 8 points past its container on each side, so the first glyph
// lines up with the text; otherwise the buttons pack at the leading edge.
//
//   MVThreadActionRow{.actions = {helpful, reply, share, more},
//                     .look = MVThreadActionButton::Look::post}

#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/screens/threads/thread_action_button.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadActionRow {
  std::vector<MarvaneDesign::MVThreadAction> actions;
  MVThreadActionButton::Look look = MVThreadActionButton::Look::post;

  // Whether the one-line row spreads its buttons over the width.
  static bool spreads(std::size_t count, MVThreadActionButton::Look look);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
