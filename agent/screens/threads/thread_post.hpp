#pragma once

// The opening post of a thread: the byline, the title (a header) and the body the reader can
// select and copy, the post's pills, and its actions between two dividers. A removed post
// shows the removed pill in place of title and body, keeps its pills and shows no actions.
// Every word is the caller's, shown as given.
//
//   MVThreadPost{.alias = "Quiet Cedar", .time = "2 h", .title = "Nights are the hardest",
//                .text = body, .pills = {{"Sleep", MVThreadIcon::moon}},
//                .actions = {helpful, reply, share, more}}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPost {
  std::string alias;
  std::optional<std::string> author{};
  std::optional<std::string> time{};
  std::string title;
  std::optional<std::string> text{};
  std::vector<MarvaneDesign::MVThreadPill::Item> pills{};
  std::optional<std::string> removed{};  // the notice shown in place of title and body
  std::vector<MarvaneDesign::MVThreadAction> actions{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
