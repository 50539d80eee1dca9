#pragma once

// A button that opens a menu below itself when pressed: a click, or Return or space while
// it has focus. Its label is any view; the items are the menu's rows, each with its title,
// a symbol before it when it names one, destructive ones in red, and a divider before each
// that starts a group.
//
//   ui::MenuButton(ui::Symbol("ellipsis.circle"),
//                  {{.title = "Open in New Window", .action = open,
//                    .systemImage = "macwindow.badge.plus"},
//                   {.title = "Delete", .action = remove, .destructive = true,
//                    .startsGroup = true}})

#include <vector>

#include "agent/ui/presentation.hpp"
#include "agent/ui/view.hpp"

namespace ui {

View MenuButton(View label, std::vector<MenuItem> items);

}  // namespace ui
