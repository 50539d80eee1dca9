// The inline markdown reader: the marks it knows, marks left as written, and texts built to
// make a naive reader recurse or rescan.

#include "agent/kit/design/controls/inline_markdown.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace MarvaneDesign {

std::ostream& operator<<(std::ostream& os, const MarkdownRun& r) {
  return os << "{" << r.text << (r.strong ? " strong" : "") << (r.emphasis ? " em" : "")
            << (r.code ? " code" : "") << (r.link ? " link" : "") << "}";
}

namespace {

MarkdownRun plain(std::string t) { return {std::move(t)}; }
MarkdownRun strong(std::string t) { return {.text = std::move(t), .strong = true}; }
MarkdownRun em(std::string t) { return {.text = std::move(t), .emphasis = true}; }

TEST(InlineMarkdown, MarksAndWhatStaysAsWritten) {
  struct Case {
    std::string text;
    std::vector<MarkdownRun> runs;
  };
  const Case cases[] = {
      {"", {}},
      {"Tap **Allow** now", {plain("Tap "), strong("Allow"), plain(" now")}},
      {"__both__ ways", {strong("both"), plain(" ways")}},
      {"a *single* _mark_", {plain("a "), em("single"), plain(" "), em("mark")}},
      {"***all***", {{.text = "all", .strong = true, .emphasis = true}}},
      {"***a** b*", {{.text = "a", .strong = true, .emphasis = true}, em(" b")}},
      {"**12** days clean", {strong("12"), plain(" days clean")}},
      {"snake_case_word", {plain("snake_case_word")}},
      {"2 * 3 * 4", {plain("2 * 3 * 4")}},
      {"unclosed **strong", {plain("unclosed **strong")}},
      {"*a **b** c*", {em("a "), {.text = "b", .strong = true, .emphasis = true}, em(" c")}},
      {"`**code**` after", {{.text = "**code**", .code = true}, plain(" after")}},
      {"``a`b`` and `c", {{.text = "a`b", .code = true}, plain(" and `c")}},
      {"see [the guide](https://x.y/z) **now**",
       {plain("see "), {.text = "the guide", .link = true}, plain(" "), strong("now")}},
      {"[no address] and [spaced](a b)", {plain("[no address] and [spaced](a b)")}},
      {"escaped \\*\\*not\\*\\*", {plain("escaped **not**")}},
      {"two  spaces\nand a break", {plain("two  spaces\nand a break")}},
      {"%@ %lld %% **%@**", {plain("%@ %lld %% "), strong("%@")}},
  };
  for (const auto& c : cases) EXPECT_EQ(inlineMarkdown(c.text), c.runs) << c.text;
}

// Texts that nest or leave open a mark many thousand times over: a reader that recursed on
// nesting would run out of stack, one that rescanned for partners would take hours.
TEST(InlineMarkdown, HostileTextsAreReadInOnePass) {
  const std::size_t n = 200'000;
  std::string nested;
  for (std::size_t i = 0; i < n; ++i) nested += "*a ";
  nested += "b";
  for (std::size_t i = 0; i < n; ++i) nested += " c*";
  const auto runs = inlineMarkdown(nested);
  ASSERT_FALSE(runs.empty());
  EXPECT_TRUE(runs.front().emphasis);

  const std::string openers = std::string(n, '[') + std::string(n, '`') + std::string(n, '*');
  std::size_t shown = 0;
  for (const auto& r : inlineMarkdown(openers)) shown += r.text.size();
  EXPECT_EQ(shown, openers.size());  // nothing closes, so everything stays as written

  // Every bracket waits for an address that only the last character could end.
  std::string links;
  for (std::size_t i = 0; i < n; ++i) links += "[a](b ";
  links += ")";
  shown = 0;
  for (const auto& r : inlineMarkdown(links)) shown += r.text.size();
  EXPECT_EQ(shown, links.size());
}

}  // namespace
}  // namespace MarvaneDesign
