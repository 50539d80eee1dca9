#pragma once

// A cover over a window is one panel per screen, since a window can span several. The two
// geometry rules every cover shares, in screen coordinates (origin at the bottom left of the
// main screen, y upwards): cut a rectangle into its piece on each screen, and place a piece in
// a containing rectangle.

#include <map>
#include <utility>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace MarvaneRest::CoverPieces {

// The overlap of two rectangles; none when they do not meet (touching edges meet in a sliver).
std::optional<ui::Rect> overlap(const ui::Rect& a, const ui::Rect& b);

// The piece of `covered` on each screen that it reaches by at least 1 point each way; a later
// screen with the same key replaces an earlier one.
template <class Key>
std::map<Key, ui::Rect> pieces(const std::vector<std::pair<Key, ui::Rect>>& screens,
                               const ui::Rect& covered) {
  std::map<Key, ui::Rect> out;
  for (const auto& [key, frame] : screens) {
    const auto piece = overlap(covered, frame);
    if (!piece || piece->width < 1 || piece->height < 1) continue;
    out.insert_or_assign(key, *piece);
  }
  return out;
}

// The rectangle's offset from the container's top-left corner, y growing downwards.
ui::Point offset(const ui::Rect& rect, const ui::Rect& container);

}  // namespace MarvaneRest::CoverPieces
