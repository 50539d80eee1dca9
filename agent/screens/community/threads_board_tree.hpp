#pragma once

// A board of a thread's replies under its most-helpful carousel: replies at four depths, the
// post's author answering, more-replies links (one loading), a removed reply and its answer, a
// reply being checked, and a placeholder; with `rtl`, four Arabic pieces (the host sets the
// direction). Marking replies helpful and opening the carousel work.
//
//   ui::View(MVThreadsBoardTree{})

#include <set>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardTree {
  bool rtl = false;

  // A reply's actions: helpful counted on `base` (one more while marked), "Reply" where the
  // reply offers it, and the more menu with share and report.
  enum class OffersReply : bool { no, yes };
  static std::vector<MarvaneDesign::MVThreadAction> replyActions(
      const std::string& id, int base, OffersReply reply,
      const ui::State<std::set<std::string>>& helpful);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
