#pragma once

// The community top bar's measures, shared by the bar and whatever lines up with it.
//
//   MVCommunityTopMetrics::rowHeight(restSide, foldedSide, MVCommunityTopMetrics::Fold::folded)

#include <algorithm>

namespace MarvaneCommunity::MVCommunityTopMetrics {

inline constexpr double restRow = 48;     // least height of the open row
inline constexpr double foldedRow = 36;   // least height of the folded row
inline constexpr double pinnedLine = 36;  // least height of the pinned line
inline constexpr double rowInset = 8;     // the row's inset at either end
inline constexpr double restSide = 26;    // a side of the switch at the standard text size
inline constexpr double foldedSide = 22;  // the same, folded

enum class Fold : bool { open, folded };

// The row's height from the switch's side heights at the reader's text size: 48 open and 36
// folded at the standard size.
inline double rowHeight(double rest, double folded, Fold fold) {
  return fold == Fold::folded ? std::max(folded + 14, foldedRow) : std::max(rest + 22, restRow);
}

}  // namespace MarvaneCommunity::MVCommunityTopMetrics
