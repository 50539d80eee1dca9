#pragma once

// The entries of a desktop thread menu (the post's more menu, a row's menu): each item's
// title and symbol, destructive ones marked, and a divider before each item that starts a
// group, never before the first. Items are told apart by their place, so two of one title
// stay two entries.
//
//   ui::MenuButton(face, MVWideThreadMenu{action.menu}.entries())
//   row.modifier(ui::contextMenu(MVWideThreadMenu{items}.entries()))

#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadMenu {
  std::vector<MarvaneDesign::MVThreadAction::MenuItem> items{};

  std::vector<ui::MenuItem> entries() const;
};

}  // namespace MarvaneWideThreads
