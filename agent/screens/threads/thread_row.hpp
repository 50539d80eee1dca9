#pragma once

// One thread in a narrow forum list: the byline (alias mark, alias, time, the public globe and
// the more menu), the title, the place and pills, the excerpt and the action strip. The whole
// row is one press target for `action`; the place pill, the actions and the more menu are
// targets of their own over it. Read first by `label`, which must say what the hidden words
// say, then the place, the actions and the more menu.
//
//   MVThreadRow{.alias = "Quiet Cedar", .time = "2 h", .title = "Nights are hard",
//               .replies = MVThreadRowReplies{.title = "Reply", .label = "Replies",
//                                             .count = "4", .action = open},
//               .label = "Quiet Cedar, 2 hours ago: Nights are hard", .action = openThread}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_pills.hpp"
#include "agent/screens/threads/thread_row_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadRow {
  using Place = MVThreadRowPlace;
  using Helpful = MVThreadRowHelpful;
  using Replies = MVThreadRowReplies;
  using Share = MVThreadRowShare;
  using More = MVThreadRowMore;

  std::string alias;  // a blank one draws the mark alone
  std::optional<std::string> time{};
  std::optional<std::string> publicLabel{};  // any words, even none: the globe shows
  std::string title;
  std::optional<Place> place{};
  std::vector<MarvaneDesign::MVThreadPill::Item> pills{};
  std::optional<std::string> excerpt{};  // not shown when empty
  std::optional<Helpful> helpful{};
  std::optional<Replies> replies{};
  std::optional<Share> share{};
  std::optional<More> more{};
  std::string label;
  std::function<void()> action{};  // none: the row is not pressable

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
