#pragma once

// One reply in a thread's flattened reply tree: the byline, the text the reader can select
// and copy, the pills and the reply's actions, indented by its depth with the tree's rails
// (MVThreadTree), on a rounded wash while highlighted. The byline is read first, then the
// text, then the pills and actions.
//
//   MVThreadReplyRow{.depth = 1, .alias = "Soft Fern", .time = "1 h", .text = reply,
//                    .actions = {helpful, replyAction, more}}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadReplyRow {
  int depth = 0;
  std::string alias;
  std::optional<std::string> author{};
  std::optional<std::string> time{};
  std::string text;
  std::vector<MarvaneDesign::MVThreadPill::Item> pills{};
  std::vector<MarvaneDesign::MVThreadAction> actions{};
  bool highlighted = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
