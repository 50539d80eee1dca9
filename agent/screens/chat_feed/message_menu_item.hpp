#pragma once

// One action of a chat message's menu, as the caller describes it: a symbol, a title shown as
// given, how it is drawn and what it runs.
//
//   MVWideMessageMenuItem{.id = "reply", .systemImage = "arrowshape.turn.up.left",
//                         .title = replyWord, .action = [] { reply(); }}

#include <functional>
#include <string>

namespace MarvaneChatFeed {

struct MVWideMessageMenuItem {
  std::string id{};           // the row's identity in the list
  std::string systemImage{};  // the symbol before the title
  std::string title{};        // shown unchanged, cut in the middle when long
  bool destructive = false;   // drawn in the warning ink
  bool dimmed = false;        // drawn faint, still chosen as any other
  bool startsGroup = false;   // a divider stands before it, unless it comes first
  std::function<void()> action{};
};

}  // namespace MarvaneChatFeed
