// Pills, the public and author tags and the removed line: their frames with the fixed text
// metrics, their colours in both appearances, wrapping, and how they are read.

#include "agent/kit/threads/thread_pills.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Measures pills and tags against fixed text metrics, in which a character is half the font size
// wide, so widths and positions can be worked out by hand. Each view goes through this helper,
// which gives it one shared identifier; the tests then compare the frame of the piece with the
// frame of the words inside it. Colours are read from the fill and the text, and the glyph's place
// from the transform of its stroke. Because the identifier is the same for all, a test shows only
// one tagged piece per fixture.
ui::View tagged(ui::View view) { return view.accessibilityIdentifier("piece"); }

TEST(ThreadPill, IsACapsule24HighWithItsGlyphOnTheWordsBaseline) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(tagged(MVThreadPill{{"Sleep", MVThreadIcon::moon}}));
  // 9 + 14 glyph + 5 + 30 words + 9; words 15 high in 4 + 4, lifted to the 24 minimum.
  EXPECT_EQ(h.get(Query::testId("piece")).frame(), ui::Rect(0, 0, 67, 24));
  const ui::Rect words = h.get(Query::text("Sleep")).frame();
  // The words start after 9 of padding, the 14-point glyph and a gap of 5.
  EXPECT_EQ(words.x, 28);
  EXPECT_EQ(words.height, 15);
  // The glyph's centre stands 4.32 above the words' baseline (12 below their top).
  ui::Rect glyph{};
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::StrokeItem>(item.content))
      glyph = {item.transform.apply({0, 0}), {14, 14}};
  // The centre lies 12 - 4.32 = 7.68 below the top of the words, so the 14-point glyph starts 0.68
  // below that top.
  EXPECT_NEAR(glyph.y + 7, words.y + 12 - 4.32, 1e-9);
  EXPECT_EQ(glyph.x, 9);
}

// The public tag stands for the ordinary pill look here, with fill and words both changing with
// the scheme.
TEST(ThreadPill, ColoursFollowTheAppearance) {
  struct Case {
    ui::ColorScheme scheme;
    const char* fill;
    const char* words;
  } cases[] = {{ui::ColorScheme::light, "#E8E6F0", "#3E3B4A"},
               {ui::ColorScheme::dark, "#202023", "#C0BDCB"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(tagged(MVPublicTag{"Public"}), {.appearance = c.scheme});
    EXPECT_EQ(h.get(Query::testId("piece")).fillColor()->hex(), c.fill);
    EXPECT_EQ(h.get(Query::text("Public")).textColor()->hex(), c.words);
  }
}

// Inside 100 the words get at most 100 - 28 - 9 = 63, while 22 characters at 6 need 132, so they
// have to wrap. The pill's height then follows the words and no longer the minimum of 24.
TEST(ThreadPill, LongWordsWrapInsideThePillWhichGrowsTaller) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(tagged(MVThreadPill{{"a long pill that wraps", MVThreadIcon::people}})
                             .frame(100, std::nullopt),
                         {.size = {100, 200}});
  const ui::Rect pill = h.get(Query::testId("piece")).frame();
  const ui::Rect words = h.get(Query::text("a long pill that wraps")).frame();
  EXPECT_LE(pill.width, 100);
  EXPECT_GT(words.height, 15);               // more than one line, none cut
  EXPECT_EQ(pill.height, words.height + 8);  // 4 above, 4 below
  EXPECT_EQ(words.x - pill.x, 28);           // 9 + glyph + 5
  // Wrapping must not change what is read: the label stays the full words.
  EXPECT_EQ(h.get(Query::testId("piece")).element().label, "a long pill that wraps");
}

TEST(ThreadPill, TheRemovedLookIsTheMutedLineWithoutAGround) {
  for (ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(tagged(MVThreadPill{{"Removed by a moderator", MVThreadIcon::removed},
                                               MVThreadPill::Look::removed}),
                           {.appearance = scheme});
    const auto words = h.get(Query::text("Removed by a moderator"));
    EXPECT_EQ(words.font()->size, 13);  // the meta role
    EXPECT_EQ(words.textColor()->hex(), scheme == ui::ColorScheme::light ? "#565266" : "#A6A2B3");
    EXPECT_EQ(words.frame().x, 26);  // the 20-point glyph frame, then 6
    // The loop rejects any fill at all, so it covers the glyph too: the removed icon has to be
    // drawn with strokes alone.
    for (const auto& item : h.displayList())
      EXPECT_FALSE(std::holds_alternative<ui::FillItem>(item.content)) << "no ground";
    EXPECT_EQ(h.get(Query::testId("piece")).frame().height, 20);
  }
}

// Equality compares both parts, and the words by exact case.
TEST(ThreadPill, ItemsAreEqualByWordsAndGlyph) {
  using Item = MVThreadPill::Item;
  const Item sleep{"Sleep", MVThreadIcon::moon};
  EXPECT_EQ(sleep, (Item{"Sleep", MVThreadIcon::moon}));
  EXPECT_NE(sleep, (Item{"Sleep", MVThreadIcon::clock}));
  EXPECT_NE(sleep, (Item{"sleep", MVThreadIcon::moon}));
  const std::unordered_set<Item> set{
      sleep, {"Sleep", MVThreadIcon::moon}, {"Sleep", MVThreadIcon::clock}};
  // Three items go in and the repeated one is dropped, leaving two.
  EXPECT_EQ(set.size(), 2u);
  // Equal items must hash alike, or an unordered set could keep both.
  EXPECT_EQ(std::hash<Item>{}(sleep), std::hash<Item>{}(Item{"Sleep", MVThreadIcon::moon}));
}

// The tag is offered only 20 but must neither wrap nor be cut, at normal and at enlarged text
// size.
TEST(AuthorTag, KeepsItsWholeLineInANarrowPlace) {
  for (double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(tagged(MVAuthorTag{"Author"}).frame(20, std::nullopt),
                           {.size = {20, 100}, .textScale = scale});
    const auto words = h.get(Query::text("Author"));
    EXPECT_EQ(words.linesShown(), std::vector<std::string>{"Author"});
    // Six letters at size 11 and half an em each make 33, or 49.5 at scale 1.5. Both are wider
    // than the 20 offered, so the words run past their frame instead of shrinking.
    EXPECT_EQ(words.frame().width, 6 * 11 * scale * 0.5);
    EXPECT_EQ(words.textColor()->hex(), "#5640C2");
  }
}

}  // namespace
}  // namespace MarvaneDesign
