/*
 * Checks the composer's text rules on plain strings: whether a text may be sent, whether it is
 * past the limit, what the counter reads, and how long runs of line feeds are shortened.
 */
#include "agent/screens/chat/composer_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneChat {
namespace {

std::string times(std::string_view piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

// Being sendable is not the opposite of being over the limit: an empty or blank text is neither.
// The 1000 are counted as a reader sees characters, so an accented letter made of two code points
// counts once.
TEST(ComposerTextTest, SendsSomethingVisibleUpToTheLimitInUserPerceivedCharacters) {
  struct Row {
    const char* what;
    std::string text;
    bool canSend;
    bool over;
  };
  const std::vector<Row> rows = {
      {"empty", "", false, false},
      {"white space and line breaks only", " \t\n\u3000\n ", false, false},
      {"one visible character among them", " \t\nx\n ", true, false},
      {"exactly the limit", times("a", 1000), true, false},
      {"one past it", times("a", 1001), false, true},
      {"a combining mark counts once", times("e\u0301", 1000), true, false},
      {"an emoji of several code points counts once",
       times("\U0001F469\u200D\U0001F467\u200D\U0001F466", 1000), true, false},
      {"and one more is past it", times("e\u0301", 1001), false, true},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(composerCanSend(row.text), row.canSend) << row.what;
    EXPECT_EQ(composerOverLimit(row.text), row.over) << row.what;
  }
  EXPECT_EQ(composerCounter(times("e\u0301", 1001)), "1001/1000");
}

// Two line feeds stay as they are. Carriage returns between them break up the run, so that text
// comes back unchanged.
TEST(ComposerTextTest, FoldsRunsOfThreeOrMoreLineFeedsToTwo) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"a\n\n\n\nb", "a\n\nb"},
      {"a\n\nb", "a\n\nb"},
      {"\n\n\n", "\n\n"},
      {"a\n\n\nb\n\n\n\n\nc", "a\n\nb\n\nc"},
      {"a\r\n\r\n\r\nb", "a\r\n\r\n\r\nb"},
      {"", ""},
  };
  for (const auto& [text, folded] : rows) EXPECT_EQ(collapsingBlankLines(text), folded) << text;
}

}  // namespace
}  // namespace MarvaneChat
