#pragma once

// The card of the typed-words confirmation that shows the word to type: a short heading, the
// word with the letters typed so far in green, an optional alternative under it, and a check
// badge once the word is done. It compares nothing: the caller hands it the progress, as the
// core's TypedWord::check gives it:
//
//   const auto c = TypedWord(word).check(typed, std::nullopt);
//   MVWordCard{.overline = words.typeThis, .word = word, .typed = c.matched, .done = c.done}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVWordCard {
  std::string overline;
  std::string word;
  int typed = 0;  // how many of the word's letters count as typed
  bool done = false;
  std::optional<std::string> alt{};  // shown under the word, never coloured

  // The letters drawn green: all of them once done, else `typed` kept within the word's
  // user-perceived characters.
  static std::size_t greenLetters(const std::string& word, int typed, bool done);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
