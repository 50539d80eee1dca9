// The status pill, the row of faces and the two press styles.

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/challenge_card_press.hpp"
#include "agent/screens/challenge_cards/challenge_faces.hpp"
#include "agent/screens/challenge_cards/challenge_pill.hpp"
#include "agent/screens/challenge_cards/sink_press.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using testing::drawnFills;
using testing::drawnStrokes;
using ui::Query;

// Shows the pill, the faces and the two button styles in a view fixture and judges them by what
// was drawn, not by the views' own fields. Each test reads the fills back to front, so index 0 is
// the shape furthest behind, and compares colours and frames with fixed values. The press tests
// also hold the button, move the fixture's clock by hand and update before reading the fills
// again. Haptics are read from that same fixture.
TEST(ChallengePillTest, EachToneTakesItsTintInkAndInsetsAndThePillIsThirtyHigh) {
  struct Case {
    MVChallengePillTone tone;
    ui::ColorScheme scheme;
    const char* face;
    const char* ink;
    double leading;
    double trailing;
  };
  const Case cases[] = {
      {MVChallengePillTone::standing, ui::ColorScheme::light, "#E4F4C8", "#3F6B0E", 8, 10},
      {MVChallengePillTone::seed, ui::ColorScheme::light, "#FFF0C2", "#7A5000", 7, 11},
      {MVChallengePillTone::off, ui::ColorScheme::dark, "#202023", "#C0BDCB", 8, 10},
      {MVChallengePillTone::done, ui::ColorScheme::dark, "#3A3020", "#FFDC7A", 8, 10},
      {MVChallengePillTone::soon, ui::ColorScheme::light, "#DBF0FF", "#0B6AA8", 8, 10},
      {MVChallengePillTone::neutral, ui::ColorScheme::light, "#E8E6F0", "#3E3B4A", 8, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tone));
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVChallengePill{.tone = c.tone, .text = "Standing"})
                               .accessibilityIdentifier("pill"),
                           {.size = {300, 100}, .appearance = c.scheme});
    const ui::Rect pill = h.get(Query::testId("pill")).frame();
    EXPECT_EQ(pill.height, 30);
    const auto fills = drawnFills(h);
    // An assert, not an expect: fills[0] is read next and would be out of range on an empty list.
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].hex, c.face);  // the capsule, behind
    EXPECT_EQ(fills[0].bounds, pill);
    const ui::Found text = h.get(Query::text("Standing"));
    EXPECT_EQ(text.textColor()->hex(), c.ink);
    EXPECT_NEAR(pill.maxX() - text.frame().maxX(), c.trailing, 1e-9);
    const bool seed = c.tone == MVChallengePillTone::seed;
    const double icon = seed ? 17 : 16;
    // Inset, glyph and gap add up to the text's start: 8 + 16 + 5 = 29, and for the seed 7 + 17 +
    // 5 = 29. The pill's own x is not subtracted, so this holds only while the pill stands at the
    // left edge.
    EXPECT_NEAR(text.frame().x, c.leading + icon + 5, 1e-9);
    // The seed's strokes are left out of the ink rule. For the other tones the loop checks only
    // the strokes it finds, so a glyph without strokes would pass.
    if (!seed) {
      for (const auto& s : drawnStrokes(h)) EXPECT_EQ(s.hex, c.ink);
    }
    // Read as its words alone, the seed drawing silent.
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].label, "Standing");
  }
}

TEST(ChallengePillTest, ALongTextWidensThePillRatherThanCuttingIt) {
  ui::testkit::ViewFixture f;
  const std::string words(40, 'w');
  ui::Harness h = f.show(MVChallengePill{.tone = MVChallengePillTone::soon, .text = words},
                         {.size = {200, 100}});
  EXPECT_EQ(h.get(Query::text(words)).linesShown(), std::vector<std::string>{words});
  // Forty letters of 6.5 make 260, more than the 200 on offer, so the text keeps its full width
  // past the window's edge.
  EXPECT_EQ(h.get(Query::text(words)).frame().width, 40 * 6.5);
}

// Tags each face with its index so the tests can count and place it. Black keeps it apart from the
// pale ring drawn behind it.
ui::View faceOf(int i) {
  return ui::View(ui::Color::black()).accessibilityIdentifier("face" + std::to_string(i));
}

TEST(ChallengeFacesTest, ShowsUpToItsLimitOverlappingByAThirdWithTheFirstOnTop) {
  struct Case {
    int count;
    int limit;
    std::size_t shown;
  };
  // The smaller of count and limit wins (7 with 3 shows 3, 2 with 3 shows 2), and a negative count
  // or limit shows none.
  for (const Case c :
       {Case{7, 3, 3}, Case{2, 3, 2}, Case{0, 3, 0}, Case{-4, 3, 0}, Case{5, -1, 0}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVChallengeFaces{.count = c.count, .size = 28, .limit = c.limit, .face = faceOf},
               {.size = {300, 100}});
    std::size_t shown = 0;
    // Looks for indices 0 to 7, past the largest count of 7, so a face drawn beyond the limit
    // would be counted too.
    for (int i = 0; i < 8; ++i) shown += h.count(Query::testId("face" + std::to_string(i)));
    EXPECT_EQ(shown, c.shown) << c.count;
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
  // A third of 28 is 9.33, yet the overlap is exactly 9, which sets neighbours 28 - 9 = 19 apart.
  EXPECT_EQ(MVChallengeFaces::overlap(28), 9);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVChallengeFaces{.count = 3, .size = 28, .limit = 3, .face = faceOf},
                         {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::testId("face1")).frame().x - h.get(Query::testId("face0")).frame().x,
            28 - 9);
  // Back to front: each face's ring, then the face; the first face drawn last, on top.
  const auto fills = drawnFills(h);
  ASSERT_EQ(fills.size(), 6u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(fills[2 * k].hex, "#FCFCFE");
    // The ring is 28 plus 2 on each side.
    EXPECT_EQ(fills[2 * k].bounds.width, 32);
    EXPECT_EQ(fills[2 * k + 1].hex, "#000000");
  }
  // The pairs run from face2 to face0, so the face fill of face k sits at index 5 - 2k: face0 at
  // 5, face2 at 1.
  EXPECT_EQ(fills[5].bounds.x, h.get(Query::testId("face0")).frame().x);
  EXPECT_EQ(fills[1].bounds.x, h.get(Query::testId("face2")).frame().x);
}

// Leaves the width open and fixes only the label's height at 60, so the card takes the window's
// width of 300 and its face comes to 64 high.
ui::View pressedCard(std::function<void()> action) {
  return ui::Button(ui::View(ui::Text("Card")).frame(std::nullopt, 60), std::move(action))
      .buttonStyle(MVChallengeCardPress{})
      .accessibilityIdentifier("card");
}

TEST(ChallengeCardPressTest, TheFaceSinksOntoItsFootAndTicksOnceAsThePressBegins) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness h = f.show(pressedCard([&] { ++opened; }), {.size = {300, 200}});
  const auto resting = drawnFills(h);
  ASSERT_EQ(resting.size(), 2u);
  EXPECT_EQ(resting[0].hex, "#DBD8E6");  // the foot, 4 below the face
  EXPECT_EQ(resting[1].hex, "#FCFCFE");
  EXPECT_EQ(resting[0].bounds.y - resting[1].bounds.y, 4);
  EXPECT_EQ(resting[1].bounds.width, 300);
  EXPECT_EQ(resting[1].bounds.height, 64);  // the label and its 2 of inset each way
  h.press(Query::testId("card"));
  // The sunk place is read 0.2 s into the press, and the update must follow the clock for the
  // drawing to catch up.
  f.clock.advance(0.2);
  h.update();
  const auto pressed = drawnFills(h);
  EXPECT_EQ(pressed[0].bounds, resting[0].bounds);  // the foot stays
  EXPECT_EQ(pressed[1].bounds.y, resting[1].bounds.y + 4);
  EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
  h.release(Query::testId("card"));
  // Counted before the tap below, which is a press of its own: letting go must add no second tick.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  h.tap(Query::testId("card"));
  EXPECT_EQ(opened, 1);
  const auto strokes = drawnStrokes(h);
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].hex, "#DBD8E6");  // the border
}

TEST(SinkPressTest, ThePressedLabelGivesALittleAndNothingElse) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::Button(ui::View(ui::Color::black()).frame(100, 40), [] {})
                             .buttonStyle(MVSinkPress{})
                             .accessibilityIdentifier("key"),
                         {.size = {300, 200}});
  h.press(Query::testId("key"));
  f.clock.advance(0.2);
  h.update();
  const auto fills = drawnFills(h);
  // One fill means that this style draws no foot or face of its own.
  ASSERT_EQ(fills.size(), 1u);
  // The label's width of 100 shrinks to 98.5 per cent.
  EXPECT_NEAR(fills[0].bounds.width, 98.5, 1e-9);
  EXPECT_TRUE(f.haptics.played.empty());
}

}  // namespace
}  // namespace MarvaneChallengeCards
