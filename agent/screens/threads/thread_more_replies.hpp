#pragma once

// The link that fetches more replies of a branch: a chevron and the caller's words ("3 more
// replies"), at the branch's depth. While the replies come a spinner stands in the chevron's
// place and the link does nothing. It draws 10 points taller than it takes in the column,
// reaching 2 into the row above and 8 into the row below, so its 44-point button fits.
//
//   MVThreadMoreReplies{.depth = 1, .title = "3 more replies", .loading = false,
//                       .action = fetch}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadMoreReplies {
  int depth = 0;
  std::string title;
  bool loading = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
