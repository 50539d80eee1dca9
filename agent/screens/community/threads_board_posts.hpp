#pragma once

// A board of a thread's opening post in its states: public with its actions (helpful works),
// locked, still being checked, removed by a moderator and an unbreakable word; with `rtl`, one
// Arabic post (the host sets the direction).
//
//   ui::View(MVThreadsBoardPosts{})

#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardPosts {
  bool rtl = false;

  // The first post's actions: helpful counts 48 while marked and 47 while not, and flips.
  static std::vector<MarvaneDesign::MVThreadAction> postActions(const ui::State<bool>& helpful);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
