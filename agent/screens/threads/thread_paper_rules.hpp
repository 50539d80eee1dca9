#pragma once

// The composer paper's rules over text: marked ranges of user-perceived characters made into
// highlighted runs, and a title kept to one line as it is typed or pasted.
//
//   auto marks = normalizedMarks({{5, 100}, {0, 3}, {3, 5}}, 10);   // {{0, 10}}
//   ui::AttributedText runs = markedString(text, marks);           // clear glyphs, washed marks
//   auto title = cleanedTitle(old, typed);                         // {.text, .returned}
//
// Ranges come from the composing screen and may be stale, reversed or out of reach: every
// bound is clamped into the text, a range left empty (or reversed) is dropped, and the rest are
// sorted and merged. Offsets count extended grapheme clusters; a range maps to UTF-8 byte
// offsets at cluster starts, so a mark never splits an emoji or a combining sequence.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

// A half-open range of character offsets: [lower, upper).
struct MVThreadMark {
  std::int64_t lower = 0;
  std::int64_t upper = 0;
  friend bool operator==(const MVThreadMark&, const MVThreadMark&) = default;
};

std::vector<MVThreadMark> normalizedMarks(const std::vector<MVThreadMark>& marks,
                                          std::int64_t length);

// The text in clear runs, the marked ones on the highlight ground with the red underline.
ui::AttributedText markedString(std::string_view text, const std::vector<MVThreadMark>& marks);

// What a title keeps of `typed`, and whether the change was a press of Return (one line break
// typed at the end of a title without any).
struct MVCleanedTitle {
  std::string text;
  bool returned = false;
  friend bool operator==(const MVCleanedTitle&, const MVCleanedTitle&) = default;
};
MVCleanedTitle cleanedTitle(std::string_view old, std::string_view typed);

}  // namespace MarvaneThreads
