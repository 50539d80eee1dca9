// The byline: which details it keeps and how it joins them, its spoken label, the phrase's
// emphasis, and when it keeps to one line or moves the details under the name.

#include "agent/kit/threads/thread_byline.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using Joined = MVThreadByline::Joined;

// Checks the byline from its text helpers up to what is drawn. Details are first filtered, then
// joined with dots, and the same parts feed the spoken label, which uses commas instead. The drawn
// tests read the text items of the display list: runs show which words have the name's look, while
// line counts and a leading dot show which layout was chosen. That dot appears only when the
// details follow a name on the same line.
const std::string kDot = "\xC2\xB7\xE2\x80\x82";                  // U+00B7 U+2002
// This goes between two details, while kDot alone opens details that follow a name. The spaces are
// spelled as bytes because they are not ordinary ones: a figure space before the dot and an en
// space after it.
const std::string kBetween = "\xE2\x80\x87\xC2\xB7\xE2\x80\x82";  // U+2007 U+00B7 U+2002

TEST(ThreadByline, KeepsDetailsWithWordsAndJoinsThem) {
  // Details of white space only are dropped, but the kept ones are not trimmed, so " 2 h " keeps
  // its outer spaces here and when joined.
  const auto kept = MVThreadByline::keptDetails({"", "   ", "\n\t", "Sleep", " 2 h "});
  EXPECT_EQ(kept, (std::vector<std::string>{"Sleep", " 2 h "}));
  EXPECT_EQ(MVThreadByline::joinedDetails(kept, Joined::afterName),
            kDot + "Sleep" + kBetween + " 2 h ");
  EXPECT_EQ(MVThreadByline::joinedDetails(kept, Joined::alone), "Sleep" + kBetween + " 2 h ");
  // With no details there must be no lone dot after the name.
  EXPECT_EQ(MVThreadByline::joinedDetails({}, Joined::afterName), "");
}

TEST(ThreadByline, IsReadOnceAsPhraseOrAliasThenAuthorAndDetails) {
  struct Case {
    MVThreadByline byline;
    const char* label;
  } cases[] = {
      {{.alias = "Quiet Cedar",
        .phrase = "Reply to Quiet Cedar",
        .author = "Author",
        .details = {"Sleep", " ", "2 h"}},
       "Reply to Quiet Cedar, Author, Sleep, 2 h"},
      {{.alias = "Quiet Cedar", .details = {"2 h"}}, "Quiet Cedar, 2 h"},
      {{.phrase = "Reply to someone", .details = {"2 h"}}, "Reply to someone, 2 h"},
      {{.details = {"2 h"}}, "2 h"},
  };
  // A phrase takes the alias's place in the label, so the alias is not read twice. Missing parts
  // and blank details leave no stray comma, as the " " between "Sleep" and "2 h" shows.
  for (const Case& c : cases) {
    EXPECT_EQ(c.byline.spokenLabel(), c.label);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(c.byline);
    // The element carrying the label has no children, so its separate texts are not read again
    // after it.
    EXPECT_EQ(h.get(Query::label(c.label)).element().children.size(), 0u);
  }
}

TEST(ThreadByline, ThePhraseEmphasisesTheFirstExactAliasOnly) {
  struct Case {
    const char* alias;
    const char* phrase;
    std::vector<std::string> parts;  // the runs as set: name-look ones start with "*"
  } cases[] = {
      {"Cedar", "to Cedar and Cedar", {"to ", "*Cedar", " and Cedar"}},
      {"cedar", "to Cedar", {"to Cedar"}},
      {"", "to Cedar", {"to Cedar"}},
  };
  // The match is exact and happens once: "Cedar" is emphasised at its first place only, and
  // "cedar" does not match "Cedar". An empty alias must count as no match, although a plain search
  // would find it at position 0.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadByline{.alias = c.alias, .phrase = c.phrase, .truncates = true},
                           {.size = {400, 100}});
    const ui::TextItem* text = nullptr;
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content)) text = t;
    ASSERT_TRUE(text);
    // The parts are read from the first line alone, so the phrase must fit on one.
    ASSERT_EQ(text->lines.size(), 1u);
    std::vector<std::string> parts;
    const std::string& line = text->lines[0].text;
    for (const ui::TextRun& run : text->lines[0].runs) {
      // A run without a font of its own is in the text's base font, and so is not the name.
      const bool name = run.font && run.font->face == "DMSans-SemiBold";
      parts.push_back((name ? "*" : "") + line.substr(run.start, run.length));
    }
    EXPECT_EQ(parts, c.parts) << c.phrase;
  }
}

TEST(ThreadByline, MovesTheDetailsUnderTheNameOnlyWhenOneLineDoesNotFit) {
  const MVThreadByline byline{.alias = "Quiet Cedar", .details = {"A community with a long name"}};
  struct Case {
    double width;
    bool truncates;
    std::size_t lines;  // the texts' lines as drawn
    bool dotted;
  } cases[] = {{400, false, 2, true}, {150, false, 3, false}, {150, true, 2, true}};
  // At 400 the name and the dotted details take one line each, side by side. At 150 the details
  // move under the name, lose their dot and wrap, three lines in all. With `truncates` set, the
  // same width keeps the side-by-side form and its two single lines.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    MVThreadByline shown = byline;
    shown.truncates = c.truncates;
    ui::Harness h = f.show(ui::View(shown).frame(c.width, std::nullopt), {.size = {c.width, 200}});
    std::size_t lines = 0;
    std::string details;
    for (const auto& item : h.displayList())
      if (const auto* t = std::get_if<ui::TextItem>(&item.content)) {
        lines += t->lines.size();
        if (t->lines.front().text != "Quiet Cedar") details = t->lines.front().text;
      }
    EXPECT_EQ(lines, c.lines) << c.width;
    // rfind from position 0 can match only at the start, so this asks whether the details begin
    // with the dot.
    EXPECT_EQ(details.rfind(kDot, 0) == 0, c.dotted) << details;
  }
}

TEST(ThreadByline, WithoutAnAliasItKeepsToOneLineAndItsMarkIsMuted) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVThreadByline{.details = {"A community with a long name", "2 h"}})
                 .frame(120, std::nullopt),
             {.size = {120, 200}});
  std::size_t lines = 0;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content)) {
      lines += t->lines.size();
      EXPECT_EQ(t->lines.front().text.rfind("A community", 0), 0u);  // no leading dot
    }
  // At 120 points the joined details do not fit, yet without a name there is nothing to move them
  // under, so they stay on one line.
  EXPECT_EQ(lines, 1u);
  // The details alone form the label, and the mark has the same grey that a blank alias gets.
  EXPECT_EQ(h.get(Query::label("A community with a long name, 2 h")).fillColor()->hex(), "#565266");
}

}  // namespace
}  // namespace MarvaneDesign
