#pragma once

// One slice of a single raised card that a list of board rows reads as: the first slice
// carries the card's rounded top, the last its rounded bottom and the lip under it, the ones
// between only the side edges, so their faces join.
//
//   mvBoardSegment(row, {.first = i == 0, .last = i + 1 == rows.size()})

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVBoardSegment {
  bool first = false;  // this row opens the card
  bool last = false;   // this row closes it
};

ui::View mvBoardSegment(ui::View row, MVBoardSegment segment);

}  // namespace MarvaneChallengePage
