// Lesson stones, beads, the bead row and the legend: their depths, rings and halos, marks,
// colours in both appearances and what assistive technologies read.

#include "agent/screens/learn/lesson_stone.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/learn_colors.hpp"
#include "agent/screens/learn/bead_legend.hpp"
#include "agent/screens/learn/lesson_beads_row.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneLearn {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
namespace MVLearnColor = MarvaneDesign::MVLearnColor;
using ui::Query;
using State = MVLessonStone::State;
using Kind = MVLessonBead::Kind;

// Shows lesson stones, beads, the row of beads and the legend, and checks what is drawn against
// what is read aloud. Depth and ring width are plain functions of the size and are tested without
// a view. The rest goes through a helper that fixes the locale and the appearance, and finds the
// parts of a stone by their test ids.
struct LessonStoneTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // The locale is fixed because a stone's number is written by the user's rules, and the grouping
  // comma expected below belongs to en_US.
  ui::Harness show(ui::View v, ui::ColorScheme scheme = ui::ColorScheme::light) {
    ui::EnvironmentValues env;
    env.set<ui::UserLocaleKey>("en_US");
    return f.show(v, {.size = {300, 300}, .appearance = scheme, .environment = env});
  }
};

TEST(LessonStoneDepth, RoundsHalvesAwayAndNeverGoesBelowThree) {
  // The table fits 0.08 of the side, rounded, with a floor of 3. A side of 43.75 gives 3.5 and so
  // 4, 43.7 gives 3.496 and so 3, and 10 gives 0.8, which the floor lifts to 3.
  struct Case {
    double side, depth;
  } cases[] = {{48, 4}, {58, 5}, {60, 5}, {70, 6}, {43.7, 3}, {43.75, 4}, {10, 3}, {0, 3}};
  for (const Case& c : cases) EXPECT_EQ(MVLessonStone::depth(c.side), c.depth) << c.side;
}

TEST_F(LessonStoneTest, TheStoneStandsOnItsRimAndOnlyNextOrHighlightedHasAHalo) {
  struct Case {
    State state;
    bool highlighted, ring, halo;
  } cases[] = {{State::next, false, true, true},
               {State::read, false, false, false},
               {State::read, true, false, true},
               {State::upcoming, true, false, true},
               {State::upcoming, false, false, false}};
  // The ring belongs to the next stone alone. The halo comes with either reason, so a highlighted
  // stone that is read or upcoming has a halo but no ring.
  for (const Case& c : cases) {
    ui::Harness h = show(
        MVLessonStone{.state = c.state, .number = 2, .side = 58, .highlighted = c.highlighted});
    EXPECT_EQ(h.get(Query::testId("stone-face")).frame(), (ui::Rect{0, 0, 58, 58}));
    // The rim is moved down by the stone's depth, 5 for a side of 58, when it is drawn. The face
    // keeps its place at the top.
    EXPECT_EQ(h.get(Query::testId("stone-rim")).drawTransform(), ui::Transform::translation(0, 5));
    EXPECT_EQ(h.find(Query::testId("stone-ring")).has_value(), c.ring);
    EXPECT_EQ(h.find(Query::testId("stone-halo")).has_value(), c.halo);
    if (c.halo) {
      // 58 × 1.32 across, its centre on the face's centre.
      const auto halo = h.get(Query::testId("stone-halo"));
      EXPECT_NEAR(halo.frame().width, 76.56, 1e-9);
      // The halo is larger than the face and is brought into place by its drawing offset, so the
      // frame's middle and the offset are added before comparing with 29, half of 58.
      EXPECT_NEAR(halo.frame().midX() + halo.drawTransform().tx, 29, 1e-9);
      EXPECT_NEAR(halo.frame().midY() + halo.drawTransform().ty, 29, 1e-9);
    }
  }
}

TEST_F(LessonStoneTest, FacesRimsAndMarksTakeTheirColoursInBothAppearances) {
  struct Case {
    State state;
    ui::Color face, rim;
  } cases[] = {{State::read, MVColor::brand, MVColor::brandLip},
               {State::next, MVColor::brandTint, MVLearnColor::nextRim},
               {State::upcoming, MVColor::hairline, MVLearnColor::upcomingRim}};
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const Case& c : cases) {
      ui::Harness h = show(MVLessonStone{.state = c.state, .number = 1, .side = 48}, scheme);
      EXPECT_EQ(h.get(Query::testId("stone-face")).fillColor()->hex(),
                c.face.resolve(scheme).hex());
      EXPECT_EQ(h.get(Query::testId("stone-rim")).fillColor()->hex(), c.rim.resolve(scheme).hex());
    }
  }
  // Fixed values for two rims: the loop above compares each colour with its own token and would
  // not notice a token that changed.
  EXPECT_EQ(MVLearnColor::nextRim.resolve(ui::ColorScheme::dark).hex(), "#1A1730");
  EXPECT_EQ(MVLearnColor::upcomingRim.resolve(ui::ColorScheme::light).hex(), "#D3D0DE");
}

TEST_F(LessonStoneTest, AnUpcomingStoneShowsItsNumberGroupedAndTheStoneIsSilent) {
  ui::Harness h = show(MVLessonStone{.state = State::upcoming, .number = 1234, .side = 50});
  const auto number = h.get(Query::text("1,234"));
  EXPECT_EQ(number.font()->size, 18);
  EXPECT_EQ(number.textColor()->hex(), MVColor::text3.resolve(ui::ColorScheme::light).hex());
  // A stone adds nothing to the accessibility tree, so the view that holds it has to supply the
  // words.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST_F(LessonStoneTest, ABeadsRingThinsToItsMinimumAndTheRowReadsAsOne) {
  // At 20 the ring is a fifth of the side. A fifth of 6 would be 1.2, so the 1.8 here is the
  // minimum at work.
  EXPECT_DOUBLE_EQ(MVLessonBead::ringWidth(6), 1.8);
  EXPECT_DOUBLE_EQ(MVLessonBead::ringWidth(20), 4);
  // Four beads of 10 and three gaps of 6 make the width of 58 expected below.
  ui::Harness h = show(MVLessonBeads{.beads = {Kind::read, Kind::started, Kind::notYet, Kind::read},
                                     .side = 10,
                                     .description = "2 of 4 read"});
  EXPECT_EQ(h.count(Query::testId("bead")), 4u);
  // Four beads 6 apart.
  EXPECT_EQ(h.get(Query::label("2 of 4 read")).frame(), (ui::Rect{0, 0, 58, 10}));
  // A row without beads still gives its description, so an empty course is not silent.
  ui::Harness empty = show(MVLessonBeads{.beads = {}, .side = 10, .description = "No lessons"});
  EXPECT_TRUE(empty.find(Query::label("No lessons")));
}

TEST_F(LessonStoneTest, TheLegendWrapsKeepingEachBeadByItsLabelAndListsAKindOnce) {
  ui::EnvironmentValues env;
  // The kind read comes twice, and the first label for it is the one that stays.
  ui::Harness h = f.show(MVBeadLegend{.entries = {{Kind::read, "Read through"},
                                                  {Kind::started, "Started already"},
                                                  {Kind::read, "Again"},
                                                  {Kind::notYet, "Not opened"}}},
                         {.size = {200, 300}});
  EXPECT_FALSE(h.find(Query::text("Again")));
  const ui::Rect first = h.get(Query::text("Read through")).frame();
  const ui::Rect second = h.get(Query::text("Started already")).frame();
  EXPECT_GT(second.y, first.y);  // its own line
  EXPECT_EQ(second.x, 16);       // after its 10-point bead and the 6-point gap
  const auto tree = h.accessibilityTree();
  // One element for each kind kept, so a bead and its label are read together and the repeated
  // entry leaves no trace.
  ASSERT_EQ(tree.children.size(), 3u);
  EXPECT_EQ(tree.children[0].label, "Read through");
}

}  // namespace
}  // namespace MarvaneLearn
