/*
 * Plain arithmetic on counts, free of any drawing.
 */
#include "agent/screens/profile/badge_grid_rules.hpp"

namespace MarvaneProfile {

std::size_t badgeGridColumns(MarvaneDesign::MVLayout layout, std::size_t items) {
  if (layout == MarvaneDesign::MVLayout::phone || items < 5) return 4;
  return items <= 6 ? items : 7;
}

std::vector<std::size_t> badgeGridRowStarts(std::size_t items, std::size_t columns) {
  std::vector<std::size_t> starts;
  // A step of zero would never advance `s`, and the loop below would not end.
  if (columns == 0) return starts;
  for (std::size_t s = 0; s < items; s += columns) starts.push_back(s);
  return starts;
}

}  // namespace MarvaneProfile
