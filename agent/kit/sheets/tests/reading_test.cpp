// The reading kit: paragraph specs and runs, the blocks' frames and what they read, rows and
// video cards, and the page's placeholder, foot and fade.

#include "agent/kit/sheets/reading.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/sheets/tests/page.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using testing::topLeft;
using ui::Query;
using ui::Rect;

// Each table row gives one style and language with the values expected from spec. The heading
// appears twice because its face depends on the language: Fredoka for "en" and Nunito for "pl". A
// new style needs a row here with both of its faces and its line spacing.
TEST(ReadText, SpecsFollowTheDisplayFaceAndSpaceTheirLines) {
  struct Case {
    MVReadText::Style style;
    const char* language;
    // The face of plain runs and the face of bold ones. They can be equal: a subheading is already
    // Nunito-Black, so its bold runs get no heavier face.
    const char *face, *bold;
    double spacing;
  };
  const Case cases[] = {
      {MVReadText::Style::heading, "en", "Fredoka-SemiBold", "Fredoka-Bold", 0},
      {MVReadText::Style::heading, "pl", "Nunito-ExtraBold", "Nunito-Black", 0},
      {MVReadText::Style::subheading, "en", "Nunito-Black", "Nunito-Black", 1.7},
      {MVReadText::Style::lead, "en", "Nunito-Bold", "Nunito-Black", 5.1},
      {MVReadText::Style::body, "en", "Nunito-Bold", "Nunito-Black", 5.6},
      {MVReadText::Style::quote, "en", "Nunito-Bold", "Nunito-Black", 4.5},
      {MVReadText::Style::callout, "ru", "Nunito-ExtraBold", "Nunito-Black", 4.2},
  };
  for (const auto& c : cases) {
    const auto s = MVReadText::spec(c.style, c.language);
    EXPECT_EQ(s.face, c.face);
    EXPECT_EQ(s.bold, c.bold);
    // Decimals such as 5.1 or 1.7 have no exact double, so a spacing worked out by arithmetic is
    // compared within a tiny tolerance.
    EXPECT_NEAR(s.lineSpacing(), c.spacing, 1e-9);
  }
}

// Three runs with different flags go in and are found as one text, "Urges pass link". The runs
// carry their own spaces and nothing is put between them, so dropping the space in "Urges " would
// join the words.
TEST(ReadText, RunsKeepTheirFacesLinksAndHeadings) {
  ui::testkit::Fixture f;
  ui::Harness h(
      topLeft(ui::VStack({ui::View(MVReadText(
                              {{"Urges "}, {"pass", true, true}, {" link", false, false, true}},
                              MVReadText::Style::body)),
                          ui::View(MVReadText("Title", MVReadText::Style::heading)),
                          ui::View(MVReadText("Lead", MVReadText::Style::lead))})
                  .frame(300, std::nullopt)),
      f.options({300, 400}));
  // The style alone makes a paragraph a header to assistive technology; neither paragraph sets the
  // trait here, and the lead below stays plain.
  EXPECT_TRUE(h.get(Query::text("Title")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_FALSE(h.get(Query::text("Lead")).element().hasTrait(ui::AccessibilityTrait::header));
  EXPECT_EQ(h.get(Query::text("Urges pass link")).textColor()->hex(), "#3E3B4A");
}

// An item without a number gets a bullet, and one with a number gets the number as text. The stack
// is aligned to the leading edge so that the x values of the three rows can be compared.
TEST(ReadListItem, BulletsSitBesideTheFirstLineAndNumbersReadWithAStop) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::VStack({.alignment = ui::HorizontalAlignment::leading()},
                                   {ui::View(MVReadListItem{std::nullopt, {{"Water"}}}),
                                    ui::View(MVReadListItem{3, {{"Walk"}}}),
                                    ui::View(MVReadListItem{1000, {{"Far"}}})})
                            .frame(300, std::nullopt)),
                f.options({300, 400}));
  // A dot 7 points across, pushed 9 points down so that it sits beside the first line rather than
  // at the top of the row.
  EXPECT_EQ(h.get(Query::testId("bullet")).frame(), Rect(0, 9, 7, 7));
  EXPECT_TRUE(h.find(Query::text("3.")).has_value());
  // The number column is 22 points wide for a short number, with a gap of 10 before the words. It
  // is a minimum, so "1000." pushes its words further right.
  EXPECT_EQ(h.get(Query::text("Walk")).frame().x, 22 + 10);
  EXPECT_GT(h.get(Query::text("Far")).frame().x, 32);  // "1000." is wider than 22
}

TEST(ReadListItem, ANumberFormatKeepsTheWordsVerbatim) {
  // A translation whose format holds markers of its own: only its own placeholder is filled.
  ui::testkit::Fixture f;
  // The words lookup is replaced by one that translates the key "%lld." and hands back any other
  // key unchanged, so the number's format is the one thing that differs.
  ui::EnvironmentValues env;
  env.set<mvWords>([](std::string_view key) {
    return key == "%lld." ? std::string("No. %lld") : std::string(key);
  });
  // The item's words look like a format themselves. If they went through the formatter with the
  // number, "%lld" would turn into 7 and "%%" into a single percent sign, and the last expectation
  // would fail.
  ui::Harness h(topLeft(ui::View(MVReadListItem{7, {{"%@ %lld %%"}}}).frame(300, std::nullopt)),
                f.options({300, 200}, env));
  EXPECT_TRUE(h.find(Query::text("No. 7")).has_value());
  EXPECT_TRUE(h.find(Query::text("%@ %lld %%")).has_value());
}

// The stack's own spacing is 0, so any gap measured between the blocks comes from the blocks
// themselves.
TEST(ReadBlocks, QuoteBarDividerSectionAndPill) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                   {ui::View(MVReadQuote{ui::Text("Quoted").frame(100, 20)}),
                                    MVReadDivider(), ui::View(MVReadSection{"Basics"}),
                                    ui::View(MVReadPill{"A very long pill text", "clock"})})
                            .frame(300, std::nullopt)),
                f.options({300, 400}));
  // The content is 20 high and the quote adds 24 points of height around it, giving 44. The bar
  // runs the full height of the ground and shares its left edge.
  EXPECT_EQ(h.get(Query::testId("quote-bar")).frame(), Rect(0, 0, 4, 44));
  EXPECT_EQ(h.get(Query::testId("quote-ground")).frame(), Rect(0, 0, 300, 44));
  // The quote ends at 44 and the line starts at 50, so the divider brings 6 points of space above
  // itself. Changing that margin moves whatever follows it in an article.
  EXPECT_EQ(h.get(Query::testId("read-divider")).frame(), Rect(0, 50, 300, 2));
  EXPECT_TRUE(h.get(Query::text("Basics")).element().hasTrait(ui::AccessibilityTrait::header));
  // The height is fixed at 26 while the width grows with the text.
  EXPECT_EQ(h.get(Query::testId("pill")).frame().height, 26);
  EXPECT_GT(h.get(Query::testId("pill")).frame().width, 100);
}

// The two rows cover the sparse and the full case: the first has a title and nothing else, the
// second has a line, an emoji and an empty but present meta text.
TEST(ArticleRow, TilesMetaAndOneElement) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::VStack({ui::View(MVArticleRow{"Why urges fade", "", "", std::nullopt}),
                                    ui::View(MVArticleRow{"Waves", "A short read", "🌊", ""})})
                            .frame(320, std::nullopt)),
                f.options({320, 400}));
  // Even a row with just a title keeps 44 points of height, the usual minimum for a comfortable
  // touch target.
  EXPECT_GE(h.get(Query::label("Why urges fade")).frame().height, 44);
  EXPECT_EQ(h.get(Query::testId("emoji-tile")).frame().width, 40);
  EXPECT_TRUE(h.find(Query::testId("meta")).has_value());  // present but empty still shows
  // Title and line are read as one label. Either joiner is accepted, a comma or a plain space, so
  // the test does not depend on how the labels are merged.
  EXPECT_TRUE(h.find(Query::label("Waves, A short read")).has_value() ||
              h.find(Query::label("Waves A short read")).has_value());
}

// The page is 400 wide but the card keeps its 208. The thumbnail's height follows from that width:
// 208 × 9 / 16 = 117.
TEST(VideoCard, AFixedWidthCardWithASixteenByNineThumbnail) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(MVVideoCard{"Breathing", "Calm channel", "4:05", std::nullopt}),
                f.options({400, 400}));
  EXPECT_EQ(h.get(Query::testId("thumb")).frame().width, 208);
  EXPECT_NEAR(h.get(Query::testId("thumb")).frame().height, 117, 1e-9);
  EXPECT_TRUE(h.find(Query::testId("duration")).has_value());
  EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
}

TEST(ReadingGhost, OneElementFourRowsThreeDividersAndFractionsOfTheWidth) {
  ui::testkit::Fixture f;
  ui::Harness h(topLeft(ui::View(MVReadingGhost{"Loading the article"}).frame(300, std::nullopt)),
                f.options({300, 600}));
  // Fifteen bars are drawn, yet assistive technology meets a single element with the loading text.
  // The assertion is fatal because the next line indexes the first child.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Loading the article");
  EXPECT_EQ(h.count(Query::testId("ghost-bar")), 3u + 12u);
}

// A height of 0 leaves the fade out of the tree altogether instead of adding an empty view.
TEST(ReadFade, NothingAtHeightZeroAndTapsPassThrough) {
  ui::testkit::Fixture f;
  int taps = 0;
  ui::Harness none(topLeft(mvReadFade(ui::Text("Page"), 0)), f.options({200, 200}));
  EXPECT_FALSE(none.find(Query::testId("read-fade")).has_value());
  ui::Harness h(topLeft(mvReadFade(ui::Button("Next", [&] { ++taps; }).frame(200, 60), 40)),
                f.options({200, 200}));
  // The fade hangs from the bottom of its content: 60 high less 40 of fade puts its top at 20. It
  // therefore covers most of the button, and the tap below must still reach the button.
  EXPECT_EQ(h.get(Query::testId("read-fade")).frame(), Rect(0, 20, 200, 40));
  EXPECT_TRUE(h.tap(Query::label("Next")));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace MarvaneDesign
