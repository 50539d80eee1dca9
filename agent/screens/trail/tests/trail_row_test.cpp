// One trail row: where its stone, reading, bush, caption, flag, extra view and mascot stand,
// what shows for each kind of stop, and that the row keeps its geometry right to left.

#include "agent/screens/trail/trail_row.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <vector>

#include "agent/screens/trail/friend_ghost.hpp"
#include "agent/screens/trail/tests/trail_test_support.hpp"
#include "agent/screens/trail/trail_bubble.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using ui::Query;
using K = MVTrailKind;
using testing::drawnAt;
using testing::stopNode;

// The reading shared by the tests that need one; its description is what they look up as an
// accessibility label.
const MVTrailRead kRead{
    .label = "READ", .title = "Why it matters", .done = false, .description = "Reading"};

// Shows a row at its geometry's own height, so row coordinates and surface coordinates agree and
// the expected numbers need no added origin.
ui::Harness showRow(ui::testkit::ViewFixture& f, MVTrailRow row, double width = 390,
                    ui::LayoutDirection direction = ui::LayoutDirection::leftToRight) {
  // Read before the row is moved from in the next statement.
  const double height = row.geo.height;
  return f.show(ui::View(std::move(row)).accessibilityIdentifier("row"),
                {.size = {width, height}, .direction = direction});
}

// The geometry gives height, the stone's centre down the row, its shift across, and the path
// pieces. Two widths show that the shift is measured from the middle of the row and does not scale
// with its width.
TEST(TrailRowTest, TheRowIsItsGeometrysHeightAndAsWideAsOffered) {
  for (double width : {390.0, 320.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = showRow(f, {.node = stopNode(K::past), .geo = {82, 41, 0.2, {}}}, width);
    EXPECT_EQ(h.get(Query::testId("row")).frame(), ui::Rect(0, 0, width, 82));
    // One unit of shift is 68 points from the middle: at 390 wide, 195 + 13.6 = 208.6; at 320
    // wide, 160 + 13.6 = 173.6.
    const double x = 0.2 * 68 + width / 2;
    const ui::Rect stone = drawnAt(h.get(Query::testId("face")));
    // A past stone is 52 by 48, so its corner is 26 left of and 24 above its centre. The tolerance
    // is for 0.2, which has no exact binary value.
    EXPECT_NEAR(stone.x, x - 26, 1e-9) << width;
    EXPECT_NEAR(stone.y, 41 - 24, 1e-9) << width;
  }
}

// At shift 1 in a row 390 wide, today's stone is centred at 195 + 68 = 263 across and 67 down. The
// reading stop stands 80 towards the middle, and its text goes beyond that.
TEST(TrailRowTest, TodayWithAReadingOnTheRightCrest) {
  MVTrailNode today = stopNode(K::today);
  today.read = kRead;
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(f, {.node = today, .geo = {108, 67, 1, {}}});
  // The reading stop's face (drawn before the stone's) is centred at 263 − 80 = 183.
  EXPECT_EQ(drawnAt(h.get(Query::testId("face", 0))), ui::Rect(161, 47, 44, 40));
  // Today's stone is 64 by 60: 263 − 32 = 231 and 67 − 30 = 37.
  EXPECT_EQ(drawnAt(h.get(Query::testId("face", 1))), ui::Rect(231, 37, 64, 60));
  // Its dotted link runs from the stone's edge and 4 beyond (263 − 36) to 26 short of it.
  std::optional<ui::StrokeItem> link;
  // Today's ring is a stroke too, so the link is picked out by its dash pattern. Changing that
  // pattern in the row means changing it here as well.
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      if (s->style.dash == std::vector<double>{1, 10}) link = *s;
  // Stops the test here if no stroke matched, because the lines below dereference the optional.
  ASSERT_TRUE(link);
  // The link starts at 263 − 32 − 4 = 227 and ends at 183 + 26 = 209, level with both centres, so
  // it runs leftwards from the stone.
  EXPECT_EQ(link->path.elements()[0].p[0], ui::Point(227, 67));
  EXPECT_EQ(link->path.elements()[1].p[0], ui::Point(209, 67));
  EXPECT_EQ(std::get<ui::RGBA>(link->paint).hex(), "#8FD3FF");
  // The label: min(161 − 14, 124) wide, ending 32 short of the stop's centre.
  const ui::Rect text = drawnAt(h.get(Query::testId("trail.read-text")));
  // The room is 161 − 14 = 147, so the cap of 124 wins. The text ends at 183 − 32 = 151, which
  // puts its left edge at 151 − 124 = 27.
  EXPECT_EQ(text.width, 124);
  EXPECT_EQ(text.x, 27);
  EXPECT_EQ(text.y, 48);
  EXPECT_FALSE(h.find(Query::testId("trail.bush")).has_value());
}

// Each case after the first two changes what takes the bush away: a narrow row, a reading, or a
// kind that has none.
TEST(TrailRowTest, ABushStandsBesideAPastDayOnlyInsideTheRow) {
  struct Case {
    K kind;
    double width;
    bool read, bush;
  };
  // In the row 120 wide the stone is at 60 + 13.6 = 73.6 and the bush point at 73.6 − 58 = 15.6. A
  // first disc reaching 16 left of that point would start at −0.4, outside the row.
  for (const Case& c : {Case{K::past, 390, false, true}, Case{K::golden, 390, false, true},
                        Case{K::past, 120, false, false}, Case{K::past, 390, true, false},
                        Case{K::future, 390, false, false}, Case{K::today, 390, false, false}}) {
    MVTrailNode node = stopNode(c.kind);
    if (c.read) node.read = kRead;
    ui::testkit::ViewFixture f;
    ui::Harness h = showRow(f, {.node = node, .geo = {82, 41, 0.2, {}}}, c.width);
    EXPECT_EQ(h.find(Query::testId("trail.bush")).has_value(), c.bush)
        << static_cast<int>(c.kind) << " " << c.width;
  }
}

// A bush is three discs, and on some days a berry is drawn after them as a fourth. Days 5 and 7
// get different berry colours, while 6 and the negative day get none.
TEST(TrailRowTest, TheBushsBerryFollowsTheDay) {
  struct Case {
    int day;
    std::size_t fills;
    const char* berry;
  };
  // The empty colour in the last two cases is never compared, since they expect three fills.
  for (const Case& c :
       {Case{5, 4, "#FFC53D"}, Case{7, 4, "#FFA3A6"}, Case{6, 3, ""}, Case{-3, 3, ""}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = showRow(f, {.node = stopNode(K::past, c.day), .geo = {82, 41, 0.2, {}}});
    std::vector<ui::FillItem> discs;
    const auto bush = h.get(Query::testId("trail.bush"));
    // Fills are kept in drawing order, which the indexes below rely on: leaf first, berry last.
    for (const auto* item : bush.drawn())
      if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) discs.push_back(*fill);
    // An assertion that ends the test, because the checks below index into the list.
    ASSERT_EQ(discs.size(), c.fills) << c.day;
    // The bush point is 208.6 − 58 = 150.6 across, 55 down.
    EXPECT_NEAR(discs[0].path.bounds().x, 150.6 - 7 - 9, 1e-9);
    // The first disc is centred 7 left of the bush point with a radius of 9, so its left edge is
    // at 134.6.
    EXPECT_EQ(std::get<ui::RGBA>(discs[0].paint).hex(), "#C4F28C");
    if (c.fills == 4) {
      EXPECT_EQ(std::get<ui::RGBA>(discs[3].paint).hex(), c.berry) << c.day;
    }
  }
}

// The stone is at 195 − 68 = 127, left of the middle, so its outer shoulder is the left one and
// the flag has to be mirrored to point away from the stone.
TEST(TrailRowTest, ABestBadgeOnTheLeftPlantsItsFlagOnTheOuterShoulder) {
  MVTrailNode badge = stopNode(K::badge);
  badge.best = true;
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(f, {.node = badge, .geo = {82, 41, -1, {}}});
  // x = 127, inward 1: v = 21, u = 41 − 21; the flag's frame at (x − 37, c − 60).
  const ui::Found flag = h.get(Query::testId("trail.flag"));
  // The frame is (90, −19, 32, 40): the flag begins 19 above the row's own top edge, so it reaches
  // into the space of whatever stands above.
  EXPECT_EQ(flag.frame(), ui::Rect(127 - 37, 41 - 60, 32, 40));
  // Mirrored about its middle: the canvas's own left corner is drawn at the frame's right edge.
  const ui::Point corner = flag.drawTransform().apply({0, 0});
  // Unmirrored, the canvas's origin would land at 90; mirrored, it lands at 90 + 32 = 122. The
  // frame alone could not tell the two apart.
  EXPECT_NEAR(corner.x, 127 - 37 + 32, 1e-9);
  EXPECT_NEAR(corner.y, 41 - 60, 1e-9);
}

// Being the best changes two things on a past day: the ink of the caption's second line, and the
// flag, which is not kept for badges.
TEST(TrailRowTest, ABestDaysCaptionTakesTheGoldSecondLine) {
  for (const bool best : {false, true}) {
    MVTrailNode day = stopNode(K::past);
    day.caption = "Best run";
    day.captionSub = "12 days";
    day.best = best;
    ui::testkit::ViewFixture f;
    ui::Harness h = showRow(f, {.node = day, .geo = {82, 41, -1, {}}});
    EXPECT_EQ(h.get(Query::text("12 days")).textColor()->hex(), best ? "#7A5000" : "#565266");
    EXPECT_EQ(h.find(Query::testId("trail.flag")).has_value(), best);
    // Right of the stone (x = 127, hw 26): from 167, min(390 − 153 − 28, 132) wide.
    const ui::Rect caption = drawnAt(h.get(Query::testId("trail.caption")));
    // The stone's right edge is 127 + 26 = 153, and a gap of 14 gives 167. The room is 390 − 153 −
    // 28 = 209, so the cap of 132 decides the width.
    EXPECT_EQ(caption.x, 167);
    EXPECT_EQ(caption.width, 132);
  }
}

// Side texts are as wide as the room left over, and that sum can go below zero; the row has to
// turn it into 0, not pass a negative width to layout.
TEST(TrailRowTest, NoRoomLeavesTheSideTextsNoWidth) {
  MVTrailNode day = stopNode(K::future);
  day.caption = "Almost";
  ui::testkit::ViewFixture f;
  // A stone in the middle of a row 100 wide looks right, where only 24 are left.
  ui::Harness h = showRow(f, {.node = day, .geo = {82, 41, 0, {}}}, 100);
  // The stone's right edge is 50 + 26 = 76. That leaves 24, and 24 − 28 = −4 becomes 0.
  EXPECT_EQ(h.get(Query::testId("trail.caption")).frame().width, 0);
  MVTrailNode reading = stopNode(K::future);
  reading.read = kRead;
  ui::testkit::ViewFixture g;
  ui::Harness r = showRow(g, {.node = reading, .geo = {82, 41, 0, {}}}, 100);
  // The reading stop is 80 from the stone and 22 to its own edge, so with the gap of 14 the room
  // is 50 − 80 − 22 − 14 = −66, which also becomes 0.
  EXPECT_EQ(r.get(Query::testId("trail.read-text")).frame().width, 0);
}

// The reading and the caption compete for the same side of the stone, and the reading wins when a
// stop has both.
TEST(TrailRowTest, AReadingHidesTheCaptionAndAFutureDayHasNoBush) {
  MVTrailNode future = stopNode(K::future);
  future.read = kRead;
  future.caption = "Soon";
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(f, {.node = future, .geo = {82, 41, 0.5, {}}});
  EXPECT_TRUE(h.find(Query::label("Reading")).has_value());
  EXPECT_FALSE(h.find(Query::text("Soon")).has_value());
  EXPECT_FALSE(h.find(Query::testId("trail.bush")).has_value());
}

// The mascot needs both a view to draw and today's stone. Its line needs the mascot as well: a
// line without a view shows no bubble, and a past day given both shows neither.
TEST(TrailRowTest, TheMascotStandsInsideTodayAndSaysItsLineOnlyWithOne) {
  struct Case {
    K kind;
    bool ember, line, mascot, bubble;
  };
  for (const Case& c :
       {Case{K::today, true, true, true, true}, Case{K::today, true, false, true, false},
        Case{K::today, false, true, false, false}, Case{K::past, true, true, false, false}}) {
    MVTrailRow row{.node = stopNode(c.kind), .geo = {108, 67, 1, {}}};
    if (c.ember) row.ember = ui::View(ui::Color::black());
    if (c.line) row.emberLine = "Day six!";
    ui::testkit::ViewFixture f;
    // The bubble layer wraps the padded row from outside, and the bubble is looked up under it.
    // The padding makes room: without those 100 points the bubble's bottom would be at 67 − 90 =
    // −23, above the surface.
    ui::Harness h = f.show(ui::View(row).padding({.top = 100}).modifier(mvTrailBubbleLayer()),
                           {.size = {390, 300}});
    EXPECT_EQ(h.find(Query::testId("trail.ember")).has_value(), c.mascot);
    EXPECT_EQ(h.find(Query::testId("trail.bubble")).has_value(), c.bubble);
    // The padding puts the stone's centre at 100 + 67 = 167, so the mascot's top is at 167 − 80 =
    // 87.
    if (c.mascot) {
      // Left of today's stone: 263 − 32 − 10 − 96, 80 above the stone's centre.
      EXPECT_EQ(drawnAt(h.get(Query::testId("trail.ember"))), ui::Rect(125, 87, 96, 100));
    }
    if (c.bubble) {
      // Over a box from max(10, 125 − 75) = 50, its bottom 90 above the stone's centre.
      const ui::Rect bubble = drawnAt(h.get(Query::testId("trail.bubble")));
      EXPECT_EQ(bubble.x, 50);
      EXPECT_EQ(bubble.y + bubble.height, 100 + 67 - 90);
    }
  }
}

// The row calls the builder with the stone's place, so an extra view can be laid out around the
// stone without repeating the row's sums.
TEST(TrailRowTest, TheOuterViewIsBuiltFromTheStonesSpot) {
  // Declared before the harness, so it outlives the closure that holds a reference to it.
  std::optional<MVStoneSpot> asked;
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(f, {.node = stopNode(K::today),
                              .geo = {108, 67, 1, {}},
                              .outer = [&asked](const MVStoneSpot& spot) {
                                asked = spot;
                                return ui::View(ui::Color::black())
                                    .frame(10, 10)
                                    .offset(spot.x, spot.cy)
                                    .accessibilityIdentifier("outer");
                              }});
  ASSERT_TRUE(asked);
  // The third value is half the stone's width, and the last is the room to its right: 390 − 263 −
  // 32 = 95.
  EXPECT_EQ(*asked, (MVStoneSpot{263, 67, 32, 1, 95}));
  // The view was offset by the spot's own numbers, so landing exactly there shows that the spot is
  // measured from the row's top left corner.
  EXPECT_EQ(drawnAt(h.get(Query::testId("outer"))), ui::Rect(263, 67, 10, 10));
}

// Both directions must give the same numbers. A mirrored row would put the stone's centre at 390 −
// 208.6 = 181.4 and fail the first check.
TEST(TrailRowTest, RightToLeftKeepsTheTrailsGeometry) {
  MVTrailNode day = stopNode(K::past);
  day.caption = "Start";
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = showRow(f, {.node = day, .geo = {82, 41, 0.2, {}}}, 390, direction);
    EXPECT_NEAR(drawnAt(h.get(Query::testId("face"))).x, 208.6 - 26, 1e-9);
    // The stone is right of the middle, so the caption stands on its left: it ends at 208.6 − 26 −
    // 14 = 168.6 and starts 132 before that, at 36.6.
    EXPECT_NEAR(drawnAt(h.get(Query::testId("trail.caption"))).x, 208.6 - 26 - 14 - 132, 1e-9);
  }
}

TEST(TrailRowTest, TheStoneCarriesTheStopsWordsAndAction) {
  int stops = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(
      f, {.node = stopNode(K::past), .geo = {82, 41, 0, {}}, .onStop = [&stops] { ++stops; }});
  // The tap finds the stone by the stop's spoken words, so this checks the label and the action
  // together.
  EXPECT_TRUE(h.tap(Query::label("Day 7")));
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(h.find(Query::text("Start")).has_value());
}

// Pointers find views where layout put them, not where an offset draws them: the row places
// its pressable views by layout, so each is pressed where it is seen, under the layers above.
TEST(TrailRowTest, TheStoneTheReadingAndTheExtraViewArePressedWhereTheyAreDrawn) {
  // One counter for each action, so a press that reaches the wrong view shows up as a wrong count.
  int stops = 0, reads = 0, extras = 0;
  MVTrailNode today = stopNode(K::today);
  // Today is given a reading, a flag, a mascot and an extra view together, so that the presses
  // meet the row at its most crowded.
  today.read = kRead;
  today.caption = "ignored";
  today.best = true;
  ui::testkit::ViewFixture f;
  ui::Harness h = showRow(
      f, {.node = today,
          .geo = {108, 67, 1, {}},
          .ember = ui::View(ui::Color::black()),
          .emberLine = "Hi",
          .onStop = [&stops] { ++stops; },
          .onRead = [&reads] { ++reads; },
          .outer =
              [&extras](const MVStoneSpot& spot) {
                return ui::View(MVFriendGhost{
                    .spot = spot, .tag = "Invite", .description = "Invite", .action = [&extras] {
                      ++extras;
                    }});
              }});
  // Goes through the input router by position, unlike a tap by label, so layout and stacking
  // decide which view receives the press. The update afterwards lets the row settle before the
  // next one.
  const auto pressAt = [&h](ui::Point p) {
    ui::InputRouter input(h.host());
    input.pointerDown(p, 0);
    input.pointerUp(p, 0);
    h.update();
  };
  pressAt({263, 67});  // the stone's centre, under its flag
  pressAt({183, 67});  // the reading stop's centre
  // The stone's right edge is 263 + 32 = 295, so this point is 28 beyond it and cannot hit the
  // stone.
  pressAt({323, 61});  // the invite's seat, right of the stone
  pressAt({20, 20});   // where nothing is
  // Four presses and a count of one each: no press ran two actions, and the one in the empty
  // corner ran none.
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(extras, 1);
}

}  // namespace
}  // namespace MarvaneTrail
