#pragma once

// What the window hosts show for a context menu, a popover and a tooltip, as views: the menu's rows
// with one highlighted, moved by the arrow keys, and the tooltip's label. The menu's window
// sizes itself to these views' ideal size.
//
//   ui::View rows = ui::menuList(items, highlighted, [&](std::size_t i) { run(i); },
//                                [&](std::optional<std::size_t> i) { highlighted = i; });
//   highlighted = ui::stepHighlight(highlighted, +1, items.size());  // ArrowDown

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/presentation.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// A row per item, each as wide as the list is given (the hosts give it its ideal size, the
// widest row's); the highlighted row is filled with the accent
// colour, destructive titles are red. A click on a row runs `choose` with its index; the
// pointer entering a row highlights it (`highlight`), leaving it clears the highlight.
View menuList(const std::vector<MenuItem>& items, std::optional<std::size_t> highlighted,
              std::function<void(std::size_t)> choose,
              std::function<void(std::optional<std::size_t>)> highlight);

// The row highlighted after moving `by` rows (ArrowDown +1, ArrowUp -1) among `count`,
// wrapping at either end; with none highlighted, down starts at the first row and up at
// the last. None when there are no rows.
std::optional<std::size_t> stepHighlight(std::optional<std::size_t> at, int by, std::size_t count);

// A popover's content on its plate, edged so that it stands out from the window under it.
View popoverPlate(View content);

// A tooltip's text on its small plate.
View tooltipLabel(const std::string& text);

}  // namespace ui
