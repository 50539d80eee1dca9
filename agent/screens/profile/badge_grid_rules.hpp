#pragma once

// How a person's badges are laid out in their grid: the column count by layout family and
// item count, and where each row starts. The grid's view waits for the badge itself.
//
//   badgeGridColumns(MVLayout::wide, 9)   // 7
//   badgeGridRowStarts(9, 7)              // {0, 7}

#include <cstddef>
#include <vector>

#include "agent/kit/design/tokens/page_layout.hpp"

namespace MarvaneProfile {

// A phone shows 4; a wide page 4 below five items, the count itself for 5 or 6, and 7 from 7.
std::size_t badgeGridColumns(MarvaneDesign::MVLayout layout, std::size_t items);
// 0, columns, 2 × columns, … below the item count; none for no items.
std::vector<std::size_t> badgeGridRowStarts(std::size_t items, std::size_t columns);

}  // namespace MarvaneProfile
