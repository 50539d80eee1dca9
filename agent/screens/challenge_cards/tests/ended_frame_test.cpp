// The ended screen's frame: the wash, the stage, the balanced heading, the words that come in,
// the foot and the share key's label.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/balanced_text.hpp"
#include "agent/screens/challenge_cards/ended_foot.hpp"
#include "agent/screens/challenge_cards/ended_stage.hpp"
#include "agent/screens/challenge_cards/ended_wash.hpp"
#include "agent/screens/challenge_cards/ended_words.hpp"
#include "agent/screens/challenge_cards/share_key_label.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// The lines a text is drawn on (the heading's forms that do not fit are measured only).
std::vector<std::string> drawnLines(ui::Harness& h) {
  std::vector<std::string> out;
  // Lines of separate text items and lines wrapped inside one item end up in the same flat list,
  // in drawing order.
  for (const auto& item : h.displayList())
    if (const auto* t = std::get_if<ui::TextItem>(&item.content))
      for (const auto& line : t->lines) out.push_back(line.text);
  return out;
}

TEST(BalancedTextTest, OneLineWhenItFitsElseHalvesAtTheMiddleSpaceElseWrapping) {
  struct Case {
    std::string text;
    double width;  // 6.5 a character at the default 13
    std::vector<std::string> lines;
  };
  // "abc def ghi" is 11 × 6.5 = 71.5 wide, so it fits 200 but not 60; its spaces at 3 and 7 are
  // both 2 from the middle index 5, and the first wins. The text without spaces is 104 wide: 12
  // characters (78) fit in 80 and a thirteenth (84.5) does not.
  const Case cases[] = {
      {"abc def ghi", 200, {"abc def ghi"}},
      {"abc def ghi", 60, {"abc", "def ghi"}},
      {"abcde fghij klmno", 100, {"abcde", "fghij klmno"}},  // both spaces 3 off: the first
      {"abcdefghijklmnop", 80, {"abcdefghijkl", "mnop"}},    // no space: wraps
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVBalancedText{.text = c.text}).frame(c.width, std::nullopt),
                           {.size = {320, 200}});
    EXPECT_EQ(drawnLines(h), c.lines) << c.text << " at " << c.width;
    EXPECT_EQ(h.count(Query::label(c.text)), 1u);  // read unbroken
  }
}

// Leaves the entrance values at their defaults, so the words stand at rest unless a test sets
// them. A null line leaves the line out.
MVEndedWords words(std::optional<std::string> line) {
  return {.eyebrow = "challenge complete", .title = "Thirty clean days", .line = std::move(line)};
}

TEST(EndedWordsTest, TheEyebrowIsInCapitalsAndTheLineSitsTenBelowTheTitle) {
  // The gaps of 10 are checked at both text scales, because they must stay fixed while the text
  // around them grows.
  for (const double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(words("You kept every one."), {.size = {390, 400}, .textScale = scale});
    // The words are passed in small letters, so finding them in capitals proves that the view
    // itself changes the case.
    const ui::Rect eyebrow = h.get(Query::text("CHALLENGE COMPLETE")).frame();
    const ui::Rect title = h.get(Query::label("Thirty clean days")).frame();
    const ui::Rect line = h.get(Query::label("You kept every one.")).frame();
    EXPECT_NEAR(title.y - eyebrow.maxY(), 10, 1e-6);
    EXPECT_NEAR(line.y - title.maxY(), 10, 1e-6);
    EXPECT_NEAR(title.midX(), 195, 1e-6);
    EXPECT_TRUE(h.get(Query::label("Thirty clean days"))
                    .element()
                    .hasTrait(ui::AccessibilityTrait::header));
    EXPECT_EQ(h.get(Query::text("CHALLENGE COMPLETE")).textColor()->hex(), "#5640C2");
  }
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(words(std::nullopt), {.size = {390, 400}, .appearance = ui::ColorScheme::dark});
  EXPECT_EQ(h.get(Query::text("CHALLENGE COMPLETE")).textColor()->hex(), "#D3C9FC");
  EXPECT_EQ(h.count(Query::label("You kept every one.")), 0u);
}

TEST(EndedWordsTest, TheEntranceDrawsOverTheLayoutWithoutMovingIt) {
  ui::testkit::ViewFixture f;
  // The view at rest is the baseline: frames must equal its frames, and offsets are measured as
  // differences from its draw transforms.
  ui::Harness rest = f.show(words("Kept."), {.size = {390, 400}});
  const ui::Rect title = rest.get(Query::label("Thirty clean days")).frame();
  MVEndedWords coming = words("Kept.");
  // The first value of each pair is an opacity. The second is a downward offset in points for the
  // eyebrow but a scale for the title, so 0.8 there means four fifths of the size.
  coming.eyebrowIn = {0, 20};
  coming.titleIn = {0.5, 0.8};
  coming.lineIn = {0.25, 12};
  ui::Harness h = f.show(coming, {.size = {390, 400}});
  // frame() reports the layout, which must not notice the scale of 0.8; the scale shows up in
  // drawTransform() instead.
  EXPECT_EQ(h.get(Query::label("Thirty clean days")).frame(), title);
  EXPECT_EQ(h.get(Query::text("CHALLENGE COMPLETE")).opacity(), 0);
  // Subtracting the position at rest leaves the entrance offset alone, here the 20 set above.
  EXPECT_NEAR(h.get(Query::text("CHALLENGE COMPLETE")).drawTransform().ty -
                  rest.get(Query::text("CHALLENGE COMPLETE")).drawTransform().ty,
              20, 1e-9);
  EXPECT_NEAR(h.get(Query::text("Thirty clean days")).drawTransform().a, 0.8, 1e-9);
  EXPECT_NEAR(h.get(Query::text("Thirty clean days")).opacity(), 0.5, 1e-9);
  EXPECT_NEAR(h.get(Query::text("Kept.")).opacity(), 0.25, 1e-9);
}

TEST(EndedWashTest, TheWashEnds266BelowItsPlaceHoweverFarAboveItReachesAndSaysNothing) {
  // The padding puts the wash's own place at y = 100. With 54 above, it is drawn from 46 to 366,
  // 320 high; with none, from 100 to 366, 266 high.
  for (const double above : {0.0, 54.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVEndedWash{.above = above}).padding(ui::Edges::only(ui::Edge::top), 100),
               {.size = {320, 600}});
    const auto fills = testing::drawnFills(h);
    // Stops the test before fills[0] is read when nothing was drawn.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0].bounds.y, 100 - above, 1e-9);
    EXPECT_NEAR(fills[0].bounds.maxY(), 100 + 266, 1e-9);
    EXPECT_EQ(fills[0].bounds.width, 320);
    // drawnFills gives a gradient by its first stop, so for a gradient this checks just the colour
    // it starts with.
    EXPECT_EQ(fills[0].hex, "#E4DEFA");
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(EndedStageTest, ContentStandsCentredOnThe146PointStageOverItsGlows) {
  struct Case {
    ui::ColorScheme scheme;
    const char* glow;
    const char* shade;
  };
  // The glow and the shade are translucent, so their colours carry two more digits for alpha: D9
  // is 217 / 255, about 0.85.
  for (const Case c : {Case{ui::ColorScheme::light, "#FFFFFFD9", "#5957BC33"},
                       Case{ui::ColorScheme::dark, "#C8BBFF29", "#0000006B"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVEndedStage{.content = ui::View(ui::Color::black())
                                                                .frame(60, 40)
                                                                .accessibilityIdentifier("piece")})
                               .accessibilityIdentifier("stage"),
                           {.size = {390, 400}, .appearance = c.scheme});
    const ui::Rect stage = h.get(Query::testId("stage")).frame();
    EXPECT_EQ(stage.height, 146);
    const ui::Rect piece = h.get(Query::testId("piece")).frame();
    // The content is centred across the stage but stands on its bottom edge: a piece 40 high
    // covers the lowest 40 of the 146 points.
    EXPECT_EQ(piece.maxY(), stage.maxY());
    EXPECT_NEAR(piece.midX(), 195, 1e-9);
    const auto fills = testing::drawnFills(h);
    // The list is in drawing order, so glow, shade and then content are expected. The indexes
    // below depend on that order, and the content must come last to lie over both.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(fills[0].hex, c.glow);
    // Both shapes are placed from the stage's bottom edge, where the content stands: the glow is
    // centred 30 above it and the shade 3 above it.
    EXPECT_NEAR(fills[0].bounds.midY(), stage.maxY() - 30, 1e-9);
    EXPECT_EQ(fills[0].bounds.width, 300);
    EXPECT_EQ(fills[1].hex, c.shade);
    EXPECT_NEAR(fills[1].bounds.midY(), stage.maxY() - 3, 1e-9);
  }
}

TEST(EndedFootTest, TheShareKeyKeepsItsSizeAndThePrimaryTakesTheRest) {
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    // The primary view has a fixed height but no width of its own, so its frame shows exactly how
    // much room the foot gives it.
    ui::Harness h =
        f.show(MVEndedFoot{.primary = ui::View(ui::Color::clear())
                                          .frame(std::nullopt, 54)
                                          .accessibilityIdentifier("main"),
                           .share = ui::View(MVShareKeyLabel{}).accessibilityIdentifier("share")},
               {.size = {390, 200}, .direction = direction});
    const ui::Rect share = h.get(Query::testId("share")).frame();
    const ui::Rect main = h.get(Query::testId("main")).frame();
    EXPECT_EQ(share.width, 54);
    // This comes to 294: the full width less 32 at the sides, the gap of 10 and the share key's
    // 54. It holds in both directions.
    EXPECT_EQ(main.width, 390 - 32 - 10 - 54);
    // The share key stands at the trailing end, so it is left of the primary key just when the
    // layout runs from right to left.
    EXPECT_EQ(share.x < main.x, direction == ui::LayoutDirection::rightToLeft);
    EXPECT_EQ(main.y, 12);
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
