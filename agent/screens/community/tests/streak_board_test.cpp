// The streak leaderboard's pieces: the podium at 0, 2 and 5 spots (order, sizes, the grey empty
// place, the reading, a name that looks like a placeholder), a row and its skeleton, the face
// stack's count, the stat tile loading, and the refresh arrow that rests out of front.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/community/streak_board_row.hpp"
#include "agent/screens/community/streak_board_row_skeleton.hpp"
#include "agent/screens/community/streak_face_stack.hpp"
#include "agent/screens/community/streak_podium.hpp"
#include "agent/screens/community/streak_refresh_glyph.hpp"
#include "agent/screens/community/streak_stat.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneCommunity {
namespace {

using ui::Query;

// The caller's faces: squares named by place.
ui::View podiumTestFace(int place, double side) {
  // The identifier is how the tests find a face again, as "face0" for the first place. The place
  // counts from 0, while the podium's readings count from 1.
  return ui::View(ui::Color::hex(0x123456))
      .frame(side, side)
      .accessibilityIdentifier("face" + std::to_string(place));
}

// Gives the first n of five fixed spots, in rank order. n may be at most 5, since it is added
// straight to the start of the list. Ben alone carries the flag for the signed-in person.
std::vector<MVPodiumSpot> someSpots(std::size_t n) {
  const std::vector<MVPodiumSpot> all{{"Ana", "31 days"},
                                      {"Ben", "20 days", true},
                                      {"Cy", "12 days"},
                                      {"Dee", "9 days"},
                                      {"Eli", "3 days"}};
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The fills of the places' blocks (14-point tops), left to right: their heights and colours.
std::vector<std::pair<double, std::string>> podiumBlocks(ui::Harness& h) {
  // The blocks are kept in the order they are drawn, and the expected lists compare that order
  // too, so a podium that draws its places in another order fails even when it looks the same.
  std::vector<std::pair<double, std::string>> blocks;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      // The width test keeps the faces out. The second place's face is 64 points square and would
      // pass as a 64-point block by height alone, and the first place's is exactly 80 wide, which
      // is not over 80.
      const ui::Rect b = fill->path.bounds();
      if (b.width > 80 && (b.height == 64 || b.height == 46 || b.height == 34))
        blocks.emplace_back(b.height, std::get<ui::RGBA>(fill->paint).hex());
    }
  return blocks;
}

// With two spots the third place still stands, in grey and with an empty reading. With five, the
// fourth and fifth are dropped. The heights stay 46, 64 and 34 in each case, so a missing spot
// does not change the shape.
TEST(StreakPodium, StandsSecondFirstThirdWithGreyPlacesForMissingSpots) {
  struct Case {
    std::size_t spots;
    std::vector<std::string> labels;  // left to right
    std::vector<std::pair<double, std::string>> blocks;
  } cases[] = {
      {0, {"", "", ""}, {{46, "#E8E6F0"}, {64, "#E8E6F0"}, {34, "#E8E6F0"}}},
      {2,
       {"2. Ben, 20 days", "1. Ana, 31 days", ""},
       {{46, "#E7E1FD"}, {64, "#FFF0C2"}, {34, "#E8E6F0"}}},
      {5,
       {"2. Ben, 20 days", "1. Ana, 31 days", "3. Cy, 12 days"},
       {{46, "#E7E1FD"}, {64, "#FFF0C2"}, {34, "#E7E1FD"}}},
  };
  for (const Case& c : cases) {
    // A fixture for each case keeps state from one podium out of the next.
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVPodium{.spots = someSpots(c.spots), .face = podiumTestFace}, {.size = {360, 300}});
    // An empty place still has its own element with an empty label, so three labels are expected
    // even with no spots.
    std::vector<std::string> labels;
    for (const auto& e : h.accessibilityTree().children) labels.push_back(e.label);
    EXPECT_EQ(labels, c.labels) << c.spots;
    EXPECT_EQ(podiumBlocks(h), c.blocks) << c.spots;
    // Dee is fourth in the list, so finding that name would mean the podium went past its three
    // places.
    EXPECT_EQ(h.count(Query::text("Dee")), 0u);
    // The caller's faces at their places' sizes; the first in the middle.
    if (c.spots >= 2) {
      // These lookups are made just when two spots were given, because with none the podium has no
      // such faces to find.
      EXPECT_EQ(h.get(Query::testId("face0")).frame().width, 80);
      EXPECT_EQ(h.get(Query::testId("face1")).frame().width, 64);
      EXPECT_LT(h.get(Query::testId("face1")).frame().x, h.get(Query::testId("face0")).frame().x);
    }
    // The grey third place shows no face from the caller: with two spots "face2" is absent, and
    // with five it appears once.
    EXPECT_EQ(h.count(Query::testId("face2")), c.spots >= 3 ? 1u : 0u);
  }
}

TEST(StreakPodium, ColoursOnlyTheSignedInNameAndKeepsAPlaceholderNameAsText) {
  // The scheme is set when the view is shown, so each pass needs its own harness. Ben is the
  // signed-in name and takes the accent colour; Ana, though first, keeps the ordinary text colour.
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVPodium{.spots = someSpots(2), .face = podiumTestFace},
                           {.size = {360, 300}, .appearance = scheme});
    const bool dark = scheme == ui::ColorScheme::dark;
    EXPECT_EQ(h.get(Query::text("Ben")).textColor()->hex(), dark ? "#C8BBFF" : "#5640C2");
    EXPECT_EQ(h.get(Query::text("Ana")).textColor()->hex(), dark ? "#EDEBF2" : "#19171F");
  }
  // Put in once each: a name or streak that looks like a placeholder is read as it is.
  EXPECT_EQ(MVPodium::placeLabel({}, 0, {"%@%@", "%1$@ days"}), "1. %@%@, %1$@ days");
  // The place goes in from 0 and is read from 1, so 2 gives "3.". The percent sign in "50% Ana"
  // must come through untouched, which would fail if the name were treated as part of the format.
  EXPECT_EQ(MVPodium::placeLabel({}, 2, {"50% Ana", "3"}), "3. 50% Ana, 3");
  // A language that puts the streak first uses the positions.
  const MarvaneDesign::mvWords::Value reordered = [](std::string_view) {
    // Position 1 is the number, 2 the name and 3 the streak, whatever order the sentence puts them
    // in. Place 1 with Ana and 12 days therefore ends in "(2)".
    return std::string("%3$@ \xE2\x80\x94 %2$@ (%1$lld)");
  };
  EXPECT_EQ(MVPodium::placeLabel(reordered, 1, {"Ana", "12 days"}), "12 days \xE2\x80\x94 Ana (2)");
}

// Sighted and spoken forms are checked on the same row: the parts are separate texts on screen but
// must all be found in one label.
TEST(StreakBoardRow, ReadsAsOneElementAndMarksOnlyTheName) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVBoardRow{.rank = 4,
                                    .name = "Ana",
                                    .line = "Sleep",
                                    .days = "12 days",
                                    .you = true,
                                    .face = ui::View(ui::Color::hex(0x123456)).frame(40, 40)},
                         {.size = {360, 100}});
  // ASSERT stops here when the count is wrong, since the next line takes the first child without
  // checking.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  const std::string& label = h.accessibilityTree().children[0].label;
  for (const char* part : {"4", "Ana", "Sleep", "12 days"})
    EXPECT_NE(label.find(part), std::string::npos) << label;
  EXPECT_EQ(h.get(Query::text("Ana")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(h.get(Query::text("4")).frame().width <= 32, true);
  // The name starts after the 32-point rank column, a gap of 10, the 40-point face and another gap
  // of 10, which is 92. The rank has to stay within its column or the names of different rows
  // would not line up.
  EXPECT_EQ(h.get(Query::text("Ana")).frame().x, 32 + 10 + 40 + 10);
  // The skeleton keeps the row's grid and says nothing.
  ui::Harness skeleton = f.show(MVBoardRowSkeleton{}, {.size = {360, 100}});
  EXPECT_TRUE(skeleton.accessibilityTree().children.empty());
}

TEST(StreakFaceStack, ShowsUpToThreeFacesFirstOnTop) {
  // The count is held to between 0 and 3, so 7 shows three faces and -1 shows none instead of
  // asking for a negative number of them.
  struct Case {
    int count, shown;
  } cases[] = {{0, 0}, {2, 2}, {7, 3}, {-1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(MVFaceStack::shown(c.count), c.shown);
    ui::testkit::ViewFixture f;
    int asked = 0;
    ui::Harness h =
        f.show(MVFaceStack{.count = c.count,
                           .face =
                               [&](int i) {
                                 ++asked;
                                 return ui::View(ui::Color::hex(0x123456))
                                     .frame(32, 32)
                                     .accessibilityIdentifier("face" + std::to_string(i));
                               }},
               {.size = {200, 60}});
    // The face with index 2 is the third, so its presence alone tells a full stack from a shorter
    // one.
    EXPECT_EQ(h.count(Query::testId("face2")), c.shown == 3 ? 1u : 0u) << c.count;
    if (c.shown >= 2) {
      // Each over the one before by 10 points.
      EXPECT_EQ(h.get(Query::testId("face1")).frame().x, 22);
    }
    // The faces are decoration here: even a full stack adds nothing for a screen reader.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

TEST(StreakStat, HidesTheValueBehindABreathingBarWhileLoading) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVStat{.value = "12", .label = "Best streak", .loading = true}, {.size = {160, 100}});
  // The value is still in the view while loading, just fully transparent, so the text can be found
  // and the tile need not change when loading ends. The tile also stays one element for a screen
  // reader.
  EXPECT_EQ(h.get(Query::text("12")).opacity(), 0);
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  ui::Harness loaded = f.show(MVStat{.value = "12", .label = "Best streak"}, {.size = {160, 100}});
  EXPECT_EQ(loaded.get(Query::text("12")).opacity(), 1);
  // Half of the 160-point width: the value is centred in the tile.
  EXPECT_EQ(loaded.get(Query::text("12")).frame().midX(), 80);
}

// The angle the arrow is drawn at.
double drawnTurn(ui::Harness& h) {
  // Takes the first symbol drawn and reads its angle from the transform, where a holds the cosine
  // and b the sine. The result lies between minus pi and pi, so a turning arrow jumps at the half
  // turn. With no symbol it returns -1, which fails the check for upright.
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::SymbolItem>(item.content))
      return std::atan2(item.transform.b, item.transform.a);
  return -1;
}

TEST(StreakRefreshGlyph, TurnsOnlyWhileSpinningInFrontWithMotion) {
  // The rule is tested first without drawing anything. Motion must be switched back on before the
  // phases are tried, or reduced motion alone would give the false and the phase check would prove
  // nothing.
  ui::EnvironmentValues env;
  EXPECT_TRUE(MVRefreshGlyph::turns(true, env));
  EXPECT_FALSE(MVRefreshGlyph::turns(false, env));
  env.reduceMotion = true;
  EXPECT_FALSE(MVRefreshGlyph::turns(true, env));
  env.reduceMotion = false;
  for (auto phase : {ui::ScenePhase::inactive, ui::ScenePhase::background}) {
    env.scenePhase = phase;
    EXPECT_FALSE(MVRefreshGlyph::turns(true, env));
  }
  // A quarter turn a quarter of a second on; out of front it rests upright and draws nothing.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVRefreshGlyph{.spinning = true}, {.size = {40, 40}});
  // The starting angle is recorded instead of assumed to be 0, because only the change over time
  // matters here.
  const double from = drawnTurn(h);
  // Time moves when the test says so. The glyph must ask for an update by itself after the clock
  // advances, and the new angle is drawn once update runs.
  f.clock.advance(0.25);
  ASSERT_TRUE(h.needsUpdate());
  h.update();
  // The remainder folds the difference into minus pi to pi, so a jump at the half turn does no
  // harm: from 135 to -135 degrees differs by -270, which folds to 90.
  EXPECT_NEAR(std::remainder(drawnTurn(h) - from, 2 * std::numbers::pi), std::numbers::pi / 2,
              1e-6);
  // The first update after the change of phase puts the arrow upright. After that, advancing the
  // clock must not ask for another frame, so a hidden glyph costs no drawing.
  h.setScenePhase(ui::ScenePhase::background);
  f.clock.advance(0.25);
  h.update();
  EXPECT_NEAR(drawnTurn(h), 0, 1e-9);
  f.clock.advance(0.25);
  EXPECT_FALSE(h.needsUpdate());
}

}  // namespace
}  // namespace MarvaneCommunity
