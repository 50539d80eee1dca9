// The thread card: which rows it shows, its line limits at large text, its footer on one line
// or stacked, a card that acts and one that does not; and the card skeleton's rows.

#include "agent/kit/threads/thread_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Renders whole cards and checks them through the display list and the accessibility tree. Texts
// are compared in drawing order, which also proves that an absent row draws nothing, and positions
// are taken after each item's transform. Layout choices are provoked by changing the window's
// width or the text scale, never by calling the layout directly. The helper here gives the first
// line of each non-empty text, so a wrapped text still counts once.
std::vector<std::string> firstLines(ui::Harness& h) {
  std::vector<std::string> out;
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      if (!t->lines.empty()) out.push_back(t->lines.front().text);
  return out;
}

TEST(ThreadCard, ShowsOnlyTheRowsItHasWordsFor) {
  // The dot and "2 h" are separate literals because a \x escape takes every hex digit that follows
  // it: joined, the 2 would become part of \x82. "Sleep" can follow directly, as S is not a hex
  // digit.
  struct Case {
    MVThreadCard card;
    std::vector<std::string> texts;
  } cases[] = {
      {{.alias = "Fern", .title = "Title", .excerpt = "", .pills = {}}, {"Fern", "Title"}},
      {{.alias = "Fern", .time = "2 h", .title = "Title", .replies = "4 replies"},
       {"Fern",
        "\xC2\xB7\xE2\x80\x82"
        "2 h",
        "Title", "4 replies"}},
      {{.alias = "Fern",
        .community = "Sleep",
        .title = "Title",
        .excerpt = "Words",
        .helpful = "3 helpful",
        .publicMark = "Public",
        .pills = {{"Nights", MVThreadIcon::moon}}},
       {"Fern", "\xC2\xB7\xE2\x80\x82Sleep", "Title", "Words", "Nights", "3 helpful", "Public"}},
  };
  // An empty excerpt, an empty pill list and unset fields add no text. The details after the name
  // form a single text together with their dot.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(c.card, {.size = {360, 600}});
    EXPECT_EQ(firstLines(h), c.texts);
  }
}

TEST(ThreadCard, TitlesTakeFourLinesAtAccessibilitySizesAndTwoOtherwise) {
  EXPECT_EQ(MVThreadCard::lineLimit(1), 2);
  // The limit changes between these two neighbours: the largest ordinary size still gives two
  // lines, and the first accessibility size gives four.
  EXPECT_EQ(MVThreadCard::lineLimit(ui::textScale(ui::DynamicTypeSize::xxxLarge)), 2);
  EXPECT_EQ(MVThreadCard::lineLimit(ui::textScale(ui::DynamicTypeSize::accessibility1)), 4);
  // One unbroken word of 200 letters is far too long for 300 points, so the number of lines shown
  // is the limit itself, not the title's natural length.
  const std::string title(200, 'w');
  for (double scale : {1.0, ui::textScale(ui::DynamicTypeSize::accessibility2)}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadCard{.alias = "Fern", .title = title},
                           {.size = {300, 900}, .textScale = scale});
    EXPECT_EQ(h.get(Query::text(title)).linesShown().size(), scale > 1 ? 4u : 2u);
  }
}

TEST(ThreadCard, TheFooterStacksWhenItsLineDoesNotFit) {
  // 360 points leaves room for the footer on one line; 160 does not, and the three texts stack.
  for (double width : {360.0, 160.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVThreadCard{.alias = "Fern",
                                        .title = "T",
                                        .helpful = "12 helpful",
                                        .replies = "4 replies",
                                        .publicMark = "Public"},
                           {.size = {width, 600}});
    // Where each text is drawn (the candidate not shown draws nothing).
    const auto at = [&](const std::string& text) {
      for (const auto& item : h.displayList())
        if (const auto* t = std::get_if<ui::TextItem>(&item.content))
          if (!t->lines.empty() && t->lines.front().text == text)
            return item.transform.apply(t->origin);
      // ADD_FAILURE does not stop the test, so a point must still be returned, and the message
      // names the text that was not drawn.
      ADD_FAILURE() << text;
      return ui::Point{};
    };
    const ui::Point helpful = at("12 helpful"), replies = at("4 replies"), mark = at("Public");
    if (width > 300) {
      EXPECT_EQ(replies.y, helpful.y);
      // The mark is allowed a small offset from the counts, unlike the replies, which must share
      // their y exactly.
      EXPECT_LT(mark.y - helpful.y, 2);       // on the same line
      // The six letters are 6 points wide each, so "Public" takes 36 and must start at 360 - 14 -
      // 36 = 310 to end at the card's inset.
      EXPECT_EQ(mark.x + 6 * 6, width - 14);  // "Public" at the trailing edge
    } else {
      EXPECT_GT(replies.y, helpful.y);
      EXPECT_GT(mark.y, replies.y);
      // Both add the card's inset, the glyph's width and the gap: the mark's words start at 14 +
      // 14 + 4 = 32, the helpful count's at 14 + 16 + 5 = 35.
      EXPECT_EQ(mark.x, 14 + 14 + 4);  // each line from the leading edge: glyph, then words
      EXPECT_EQ(helpful.x, 14 + 16 + 5);
    }
  }
}

TEST(ThreadCard, ActsOnlyWithAnActionAndReadsAsOneElement) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h =
      f.show(ui::View(MVThreadCard{.alias = "Fern", .title = "Nights", .action = [&] { ++opened; }})
                 .accessibilityIdentifier("card"),
             {.size = {360, 400}});
  // The title is found in the label of the card's own element, not of a child.
  EXPECT_NE(h.get(Query::testId("card")).element().label.find("Nights"), std::string::npos);
  h.tap(Query::testId("card"));
  EXPECT_EQ(opened, 1);
  ui::Harness still =
      f.show(MVThreadCard{.alias = "Fern", .title = "Nights"}, {.size = {360, 400}});
  // Without an action the card must not offer itself as a button at all, rather than be a button
  // that does nothing.
  EXPECT_EQ(still.count(Query::kind("button")), 0u);
}

TEST(ThreadCardSkeleton, HasThreeRowsOrFiveWithTheExcerptAndReadsLoading) {
  for (bool excerpt : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    // This lookup returns its key in brackets, so "[Loading]" below proves that the label came
    // through mvWords and is not a fixed string.
    env.set<mvWords>([](std::string_view key) { return "[" + std::string(key) + "]"; });
    ui::Harness h = f.show(ui::View(MVThreadCardSkeleton{excerpt}).accessibilityIdentifier("s"),
                           {.size = {300, 400}, .environment = env});
    std::size_t bars = 0;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        const ui::Rect b = fill->path.bounds();
        // Bars are recognised by their heights, 10 or 14, which passes over fills of other
        // heights. The excerpt adds two bars to the three.
        if (b.height == 10 || b.height == 14) ++bars;
      }
    EXPECT_EQ(bars, excerpt ? 5u : 3u);
    EXPECT_EQ(h.get(Query::testId("s")).element().label, "[Loading]");
    // The bars are not exposed as children, so the skeleton is read once, by its label.
    EXPECT_TRUE(h.get(Query::testId("s")).element().children.empty());
  }
}

}  // namespace
}  // namespace MarvaneDesign
