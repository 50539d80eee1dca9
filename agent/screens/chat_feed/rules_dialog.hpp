#pragma once

// The desktop dialog with a community's rules: a heading with a line under it and a round
// close button, the rules each with its glyph, a short title and a line, a warning box of what
// happens to those who break them, and a footer with one confirming button. The close button
// and Escape, the confirming button and Return, all end in `onDone`.
//
//   MVWideRulesDialog{.title = "House rules", .line = intro, .rules = rules,
//                     .consequence = warning, .button = "Got it", .closeLabel = "Close",
//                     .onDone = [&] { showingRules = false; }}
//
// A wide sheet 600 points wide; only the content scrolls when the window is short, and the
// footer stays. Every word is the caller's.

#include <functional>
#include <string>
#include <vector>

#include "agent/screens/chat/chat_rules_overlay.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

struct MVWideRulesDialog {
  std::string title{};
  std::string line{};
  std::vector<MarvaneChat::MVChatRulesOverlay::Rule> rules{};
  std::string consequence{};
  std::string button{};      // the confirming button's title
  std::string closeLabel{};  // the close button's spoken name and tooltip
  std::function<void()> onDone{};

  static constexpr double width = 600;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
