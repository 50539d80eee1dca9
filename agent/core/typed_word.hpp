#pragma once

// A word the user is asked to type, in any of the interface's scripts, and
// the check of what has been typed so far: how far the user has come,
// whether the text has gone wrong and whether the word is complete. The
// comparison ignores case, Latin diacritics, invisible formatting, spaces
// and punctuation, and a few script variants (dotless i, Arabic short
// vowels, the Devanagari nukta and candrabindu, Malayalam chillu letters,
// hiragana against katakana).
//
//   TypedWord word("Café");
//   word.check("caf", std::nullopt);   // 3 of 4 characters, 0.75, not wrong

#include <optional>
#include <string>
#include <string_view>

namespace MarvaneCore {

struct TypedWordCheck {
  int matched = 0;
  int total = 0;
  double fraction = 0;
  bool wrong = false;
  bool done = false;

  static const TypedWordCheck empty;
  bool operator==(const TypedWordCheck&) const = default;
};

struct TypedWord {
  std::string word;
  std::optional<std::string> alt;
  std::u32string target;
  std::optional<std::u32string> altTarget;

  TypedWord(std::string word, std::optional<std::string> alt = std::nullopt);

  static std::u32string normalized(std::string_view text);
  TypedWordCheck check(std::string_view typed, const std::optional<std::string>& fallback) const;
  // The target has exactly as many scalars as the word.
  bool mapsOneToOne() const;
};

}  // namespace MarvaneCore
