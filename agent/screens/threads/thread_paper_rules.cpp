/*
 * Turns character ranges into styled text runs and folds a title to one line. markedString counts
 * the clusters of the text, hands that count to normalizedMarks as the limit, then walks the
 * sorted, disjoint ranges it gets back, so its cursor only moves forward. cleanedTitle stands
 * apart: it compares the old and typed strings by cluster to tell a press of Return from a paste.
 */
#include "agent/screens/threads/thread_paper_rules.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// A character is a line break when its first scalar is one (so CR LF is one break).
bool startsWithLineBreak(std::string_view character) {
  if (character.empty()) return false;
  const auto byte = static_cast<unsigned char>(character[0]);
  // LF, VT, FF and CR are the bytes 0x0A to 0x0D; the next test takes the UTF-8 forms of U+0085,
  // U+2028 and U+2029.
  if (byte >= 0x0A && byte <= 0x0D) return true;
  return character.starts_with("\xC2\x85") || character.starts_with("\xE2\x80\xA8") ||
         character.starts_with("\xE2\x80\xA9");
}

}  // namespace

std::vector<MVThreadMark> normalizedMarks(const std::vector<MVThreadMark>& marks,
                                          std::int64_t length) {
  // A negative length counts as 0, since std::clamp needs a low bound no greater than its high
  // one; the ranges then all come out empty and are dropped.
  const std::int64_t end = std::max<std::int64_t>(length, 0);
  std::vector<MVThreadMark> kept;
  for (const MVThreadMark& m : marks) {
    // With a length of 10, {4, 20} becomes {4, 10}, while {12, 15} becomes {10, 10} and {8, 2}
    // stays reversed, so both of these fail the test below.
    const MVThreadMark clamped{std::clamp<std::int64_t>(m.lower, 0, end),
                               std::clamp<std::int64_t>(m.upper, 0, end)};
    if (clamped.lower < clamped.upper) kept.push_back(clamped);
  }
  std::sort(kept.begin(), kept.end(),
            [](const MVThreadMark& a, const MVThreadMark& b) { return a.lower < b.lower; });
  std::vector<MVThreadMark> merged;
  for (const MVThreadMark& m : kept) {
    // Sorting by lower bound means only the last merged range has to be checked. Touching ranges
    // join, and the max keeps a nested one from shortening it: {0, 8} then {2, 4} stays {0, 8}.
    if (!merged.empty() && m.lower <= merged.back().upper)
      merged.back().upper = std::max(merged.back().upper, m.upper);
    else
      merged.push_back(m);
  }
  return merged;
}

ui::AttributedText markedString(std::string_view text, const std::vector<MVThreadMark>& marks) {
  // Byte offsets of the cluster starts, the text's length last.
  const std::vector<std::size_t> starts = platform::text::characterOffsets(text);
  // The closing offset is not a character, hence the minus one; it also makes byteAt(length) a
  // valid index, which the last append relies on.
  const auto length = static_cast<std::int64_t>(starts.size() - 1);
  const auto byteAt = [&](std::int64_t character) {
    return starts[static_cast<std::size_t>(character)];
  };
  const ui::TextAttributes clear{.color = ui::Color::clear()};
  const ui::TextAttributes marked{.color = ui::Color::clear(),
                                  .underline = true,
                                  .underlineColor = MVColor::coralInk,
                                  .background = MVColor::coralTint};
  ui::AttributedText out;
  std::int64_t cursor = 0;
  const auto append = [&](std::int64_t from, std::int64_t to, const ui::TextAttributes& a) {
    if (from < to) out.append(std::string(text.substr(byteAt(from), byteAt(to) - byteAt(from))), a);
  };
  for (const MVThreadMark& m : normalizedMarks(marks, length)) {
    append(cursor, m.lower, clear);
    append(m.lower, m.upper, marked);
    cursor = m.upper;
  }
  append(cursor, length, clear);
  return out;
}

MVCleanedTitle cleanedTitle(std::string_view old, std::string_view typed) {
  const std::vector<std::string> characters = platform::text::characters(typed);
  const auto breaks = std::count_if(characters.begin(), characters.end(),
                                    [](const std::string& c) { return startsWithLineBreak(c); });
  if (breaks == 0) return {std::string(typed), false};
  const auto oldCharacters = platform::text::characters(old);
  const bool oldHadBreak = std::any_of(oldCharacters.begin(), oldCharacters.end(),
                                       [](const std::string& c) { return startsWithLineBreak(c); });
  // Typing Return after "Sleep" makes one break and one more cluster, which gives "Sleep" and
  // true. Pasting "a", LF, "b" over an empty title adds three clusters, so the break becomes a
  // space and the result is "a b" and false.
  const bool pressedReturn =
      breaks == 1 && characters.size() == oldCharacters.size() + 1 && !oldHadBreak;
  std::string kept;
  for (const std::string& c : characters) {
    if (!startsWithLineBreak(c))
      kept += c;
    else if (!pressedReturn)
      kept += ' ';
  }
  return {std::move(kept), pressedReturn};
}

}  // namespace MarvaneThreads
