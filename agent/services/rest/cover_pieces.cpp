/*
 * Plain rectangle arithmetic with y growing upwards, without state.
 */
#include "agent/services/rest/cover_pieces.hpp"

#include <algorithm>

namespace MarvaneRest::CoverPieces {

std::optional<ui::Rect> overlap(const ui::Rect& a, const ui::Rect& b) {
  const double left = std::max(a.minX(), b.minX()), right = std::min(a.maxX(), b.maxX());
  const double bottom = std::max(a.minY(), b.minY()), top = std::min(a.maxY(), b.maxY());
  // Strict comparisons let touching edges through: x 0–100 against 100–200 gives a width of 0.
  if (right < left || top < bottom) return std::nullopt;
  return ui::Rect(left, bottom, right - left, top - bottom);
}

ui::Point offset(const ui::Rect& rect, const ui::Rect& container) {
  // Measured from the tops: container top 900 and rectangle top 700 give y 200.
  return {rect.minX() - container.minX(), container.maxY() - rect.maxY()};
}

}  // namespace MarvaneRest::CoverPieces
