#pragma once

// What the desktop composer reads off its text, worked out once for each text it is given:
// whether it may be sent and whether it is past the limit, with the counter's words. A long
// paste is counted once per change, never once per question.
//
//   const auto facts = MVWideComposerText::of(text);   // facts.ready, facts.over, facts.counter
//
// The limit and the folding of blank lines are the chat's own (composer_text.hpp).

#include <cstddef>
#include <string>
#include <string_view>

namespace MarvaneChatFeed {

struct MVWideComposerText {
  bool ready = false;   // something besides white space, and within the limit
  bool over = false;    // past the limit: the counter and the warning outline show
  std::string counter;  // "1204/1000" while over, else empty

  static MVWideComposerText of(std::string_view text);
};

}  // namespace MarvaneChatFeed
