#pragma once

// A board of a thread's head: the post, the most-helpful carousel of a sample set of replies
// (open or folded by the reader) and the replies' section label, in English or in Arabic. The
// board does not turn the layout: whoever shows it sets the direction.
//
//   ui::View(MVThreadsBoardMostHelpful{.sample = MVThreadsBoard::HelpfulSample::three})

#include "agent/screens/community/threads_board_samples.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVThreadsBoardMostHelpful {
  MVThreadsBoard::HelpfulSample sample = MVThreadsBoard::HelpfulSample::three;
  bool rtl = false;  // the Arabic words
  bool open = true;  // how the carousel starts

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
