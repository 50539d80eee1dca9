// The trail's stones: each kind's raised look and face, the lip's depth under a press and its
// tick, today's ring, the corner marks and the coin tag, and how an inert stone is announced.

#include "agent/screens/trail/trail_stone.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/screens/trail/coin_tag.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using ui::Query;
using K = MVTrailKind;
using testing::drawnAt;
using testing::stopNode;

// Pads the stone by 20 on each side, so its tile starts at (20, 20) and what stands outside the
// tile, such as today's ring, stays at positive coordinates. The identifier names the padded box,
// not the tile.
ui::View framed(MVTrailStone stone) {
  return ui::View(std::move(stone)).padding(20).accessibilityIdentifier("stone");
}

// The colour of a named shape, or "none" when it is not shown, so that a missing border can be
// compared like any other value. A shape without a fill must have a stroke with a plain colour.
std::string hexOf(ui::Harness& h, const char* id) {
  const auto found = h.find(Query::testId(id));
  if (!found) return "none";
  return found->fillColor() ? found->fillColor()->hex()
                            : std::get<ui::RGBA>(found->stroke()->paint).hex();
}

// The colours are written out as literals, not read from the design tokens, so a changed token
// shows up here as a failure.
TEST(TrailStoneTest, EachKindHasItsFaceLipAndBorderInBothAppearances) {
  struct Case {
    K kind;
    ui::ColorScheme scheme;
    const char *face, *lip, *border;
    double borderWidth;
  };
  const auto L = ui::ColorScheme::light, D = ui::ColorScheme::dark;
  // The gate's ring is the same in both appearances while its face and lip change. A finished gate
  // differs from an open one only in the ring's colour.
  for (const Case& c : {Case{K::past, L, "#7DB82F", "#3F6B0E", "none", 0},
                        Case{K::golden, D, "#FFC53D", "#E0A21A", "none", 0},
                        Case{K::today, L, "#A08CF3", "#5640C2", "none", 0},
                        Case{K::future, L, "#E8E6F0", "#BCB9C8", "#DBD8E6", 2},
                        Case{K::future, D, "#262529", "#414047", "#37363C", 2},
                        Case{K::badge, L, "#FFF0C2", "#FFDC7A", "#FFDC7A", 3},
                        Case{K::chest, D, "#3A3020", "#5A4A20", "#FFDC7A", 3},
                        Case{K::gate, L, "#FCFCFE", "#BCB9C8", "#C8BBFF", 3},
                        Case{K::gate, D, "#262529", "#414047", "#C8BBFF", 3},
                        Case{K::gateDone, L, "#FCFCFE", "#BCB9C8", "#7DB82F", 3}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(framed({.node = stopNode(c.kind)}), {.appearance = c.scheme});
    const int kind = static_cast<int>(c.kind);
    EXPECT_EQ(hexOf(h, "face"), c.face) << kind;
    EXPECT_EQ(hexOf(h, "lip"), c.lip) << kind;
    EXPECT_EQ(hexOf(h, "border"), c.border) << kind;
    // Stones without a border have no stroke to measure; the "none" above has already covered
    // them.
    if (c.borderWidth > 0) {
      EXPECT_EQ(h.get(Query::testId("border")).stroke()->style.lineWidth, c.borderWidth) << kind;
    }
  }
}

// Overrides the hue the node came with; the border must follow it, not a colour fixed for gates.
TEST(TrailStoneTest, AGatesRingTakesItsChaptersHue) {
  MVTrailNode gate = stopNode(K::gate);
  gate.hue = MarvaneDesign::MVChapterHue::coral;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(framed({.node = gate}));
  EXPECT_EQ(hexOf(h, "border"), "#D93A42");
}

// The lip rests below the face by the stone's depth, and a press moves the face down by the same
// amount, so the two meet exactly.
TEST(TrailStoneTest, StonesAreTheirKindsSizeAndSinkByTheirDepthWithOneTick) {
  struct Case {
    K kind;
    double w, h, depth;
  };
  for (const Case& c : {Case{K::past, 52, 48, 4}, Case{K::future, 52, 48, 4},
                        Case{K::today, 64, 60, 5}, Case{K::chest, 60, 60, 5}}) {
    ui::testkit::ViewFixture f;
    int taps = 0;
    ui::Harness h = f.show(framed({.node = stopNode(c.kind), .action = [&taps] { ++taps; }}));
    // The padded box is 20 larger on each side, so a past stone of 52 by 48 gives 92 by 88. The
    // lip's depth does not add to the size, so layout ignores it.
    EXPECT_EQ(h.get(Query::testId("stone")).frame(), ui::Rect(0, 0, c.w + 40, c.h + 40));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(20, 20, c.w, c.h));
    EXPECT_EQ(h.get(Query::testId("lip")).drawTransform(), ui::Transform::translation(0, c.depth));
    h.press(Query::label("Day 7"));
    // Moves the clock on and updates, so the sinking has run to its end before the face is
    // measured.
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), ui::Transform::translation(0, c.depth));
    h.release(Query::label("Day 7"));
    // Checked before the tap below, so the list holds just what one press and release played.
    EXPECT_EQ(f.haptics.played, std::vector<ui::HapticFeedback>{ui::HapticFeedback::selection});
    EXPECT_TRUE(h.tap(Query::label("Day 7")));
    // Still one after both the press with its release and the tap: in the harness, the first pair
    // moves the stone without running its action.
    EXPECT_EQ(taps, 1);
  }
}

// The tile is 64 by 60 at (20, 20). Seven more on each side gives a ring at (13, 13) that is 64 +
// 14 = 78 by 60 + 14 = 74.
TEST(TrailStoneTest, TodaysRingStandsSevenOutsideItsTile) {
  ui::testkit::ViewFixture f;
  MVTrailNode today = stopNode(K::today);
  today.todayLabel = "today";
  ui::Harness h = f.show(framed({.node = today}));
  EXPECT_EQ(h.get(Query::testId("stone.ring")).frame(), ui::Rect(13, 13, 78, 74));
  EXPECT_EQ(std::get<ui::RGBA>(h.get(Query::testId("stone.ring")).stroke()->paint).hex(),
            "#C8BBFF");
  // The label was given in lower case; the stone shows it in capitals.
  EXPECT_TRUE(h.find(Query::text("TODAY")).has_value());
  EXPECT_EQ(h.get(Query::text("7")).textColor()->hex(), "#1B1433");
  // Other kinds have none.
  ui::testkit::ViewFixture g;
  ui::Harness past = g.show(framed({.node = stopNode(K::past)}));
  EXPECT_FALSE(past.find(Query::testId("stone.ring")).has_value());
}

// Ten digits are far too many for a stone 52 wide, which makes this the case where a number would
// wrap if it were allowed to.
TEST(TrailStoneTest, NumbersInTheKindsInkOnOneLine) {
  struct Case {
    K kind;
    const char* ink;
  };
  for (const Case& c :
       {Case{K::past, "#FFFFFF"}, Case{K::golden, "#19171F"}, Case{K::future, "#565266"}}) {
    ui::testkit::ViewFixture f;
    MVTrailNode node = stopNode(c.kind);
    node.number = "1234567890";
    ui::Harness h = f.show(framed({.node = node}));
    const ui::Found number = h.get(Query::text("1234567890"));
    EXPECT_EQ(number.textColor()->hex(), c.ink);
    EXPECT_EQ(number.linesShown().size(), 1u);
    EXPECT_EQ(number.font()->face, "Fredoka-SemiBold");
    // The font keeps its size of 18 even for this long number.
    EXPECT_EQ(number.font()->size, 18);
  }
}

// The coin text is set on each node, so the kind alone decides whether it shows. A finished gate
// drops both its lock and its coins, though it is still a gate.
TEST(TrailStoneTest, CornerMarksAndCoinTagsByKind) {
  struct Case {
    K kind;
    bool star, lock, coins;
  };
  for (const Case& c : {Case{K::golden, true, false, false}, Case{K::gate, false, true, true},
                        Case{K::gateDone, false, false, false}, Case{K::badge, false, false, true},
                        Case{K::chest, false, false, true}, Case{K::past, false, false, false}}) {
    ui::testkit::ViewFixture f;
    MVTrailNode node = stopNode(c.kind);
    node.coins = "+50";
    ui::Harness h = f.show(framed({.node = node}));
    const int kind = static_cast<int>(c.kind);
    EXPECT_EQ(h.find(Query::testId("stone.star")).has_value(), c.star) << kind;
    EXPECT_EQ(h.find(Query::testId("stone.lock")).has_value(), c.lock) << kind;
    EXPECT_EQ(h.find(Query::testId("stone.coins")).has_value(), c.coins) << kind;
  }
}

// The stage is optional. Without one the gate must still draw, just with no flame; with one, the
// flame appears on a finished gate too.
TEST(TrailStoneTest, AGateWithoutAStageHasAnEmptyFace) {
  ui::testkit::ViewFixture f;
  ui::Harness bare = f.show(framed({.node = stopNode(K::gate)}));
  EXPECT_FALSE(bare.find(Query::testId("flame.outer")).has_value());
  MVTrailNode staged = stopNode(K::gateDone);
  staged.stage = MarvaneCore::EmberStage::glow;
  ui::testkit::ViewFixture g;
  ui::Harness h = g.show(framed({.node = staged}));
  EXPECT_TRUE(h.find(Query::testId("flame.outer")).has_value());
}

// Having an action is what makes a stone a button. Without one its words can still be found by
// label, but it must not promise that pressing does something.
TEST(TrailStoneTest, AnInertStoneIsReadButNotAnnouncedAsAButton) {
  ui::testkit::ViewFixture f;
  ui::Harness inert = f.show(framed({.node = stopNode(K::past)}));
  const auto& quiet = inert.get(Query::label("Day 7")).element();
  EXPECT_FALSE(quiet.hasTrait(ui::AccessibilityTrait::button));
  // It still sinks and ticks under a press.
  inert.press(Query::label("Day 7"));
  // No clock step is needed here, because the tick is checked and not the movement.
  inert.release(Query::label("Day 7"));
  EXPECT_EQ(f.haptics.played.size(), 1u);
  ui::testkit::ViewFixture g;
  // An empty action is enough: the stone looks at whether there is one, not at what it does.
  ui::Harness live = g.show(framed({.node = stopNode(K::past), .action = [] {}}));
  const auto& button = live.get(Query::label("Day 7")).element();
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::button));
  // The button is a single element: its number and marks are not offered as separate stops beside
  // its label.
  EXPECT_TRUE(button.children.empty());
}

// No size is offered, so the tag takes its ideal one. It is measured in both appearances, since
// only the colours may differ.
TEST(CoinTagTest, CoinAndAmountOnA22PointCapsuleAtItsIdealSize) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVCoinTag{.text = "+50"}).accessibilityIdentifier("tag"),
                           {.appearance = scheme});
    const ui::Rect tag = h.get(Query::testId("tag")).frame();
    EXPECT_EQ(tag.height, 22);
    // A 16-point coin, 2 apart from three characters of 6.5, inset 3 and 7.
    EXPECT_EQ(tag.width, 3 + 16 + 2 + 19.5 + 7);
    EXPECT_EQ(h.get(Query::text("+50")).textColor()->hex(),
              scheme == ui::ColorScheme::light ? "#7A5000" : "#FFDC7A");
    // The tag's lip uses the same identifier as a stone's, so the same helper can read it.
    EXPECT_EQ(hexOf(h, "lip"), scheme == ui::ColorScheme::light ? "#FFDC7A" : "#5A4A20");
  }
}

}  // namespace
}  // namespace MarvaneTrail
