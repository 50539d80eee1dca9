#pragma once

// The inbox list's container: rows in a column without spacing on a raised surface with a
// 2-point border in the line colour and a 4-point band of it below, like the edge of a tile.
// MVInboxDivider separates two rows.
//
//   MVInboxCard{{row1, MVInboxDivider(), row2}}

#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVInboxCard {
  // The outer corner radius.
  static constexpr double radius = 22;

  std::vector<ui::View> content;

  ui::View body(ui::Context& ctx) const;
};

// A 2-point rule in the divider colour, inset as the rows are; silent to assistive
// technologies.
ui::View MVInboxDivider();

}  // namespace MarvaneInbox
