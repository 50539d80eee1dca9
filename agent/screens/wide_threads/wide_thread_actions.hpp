#pragma once

// The row of actions under a desktop thread post: a capsule per action (helpful, reply, share,
// report), each its glyph and title with the count after it, in ink on a tint once taken, then
// at the row's trailing end the round button of the `more` action's menu. The helpful glyph pops
// each time the mark changes (still under reduce motion). The `more` action's own perform never
// runs: its menu opens instead.
//
//   MVWideThreadActions{{MVThreadAction::helpful("Helpful", "12", true, mark),
//                        MVThreadAction::reply("Reply", reply),
//                        MVThreadAction::more("More", {{.title = "Copy link", .perform = copy}})}}

#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadActions {
  std::vector<MarvaneDesign::MVThreadAction> actions{};  // one of each kind

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
