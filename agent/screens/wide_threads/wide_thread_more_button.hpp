#pragma once

// The round button at the end of a desktop post's action row that opens the post's more menu.
// Where menus are still (mvThreadMenusStill) it is its face alone: it opens nothing, says
// nothing and shows no tooltip.
//
//   MVWideThreadMoreButton{.label = "More", .items = {{.title = "Copy link", .perform = copy}}}

#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadMoreButton {
  std::string label;  // spoken, and the tooltip
  std::vector<MarvaneDesign::MVThreadAction::MenuItem> items{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
