#pragma once

// The strip under a narrow thread row: the helpful toggle, the replies button and the share
// button at the trailing edge, on one line when they fit, else wrapping from the leading edge.
//
//   MVThreadRowActions{.helpful = helpful, .replies = replies, .share = share}

#include <optional>

#include "agent/screens/threads/thread_row_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadRowActions {
  std::optional<MVThreadRowHelpful> helpful{};
  std::optional<MVThreadRowReplies> replies{};
  std::optional<MVThreadRowShare> share{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
