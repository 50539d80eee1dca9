// A day of the challenge path and the path's head.

#include "agent/screens/challenge_page/path_row.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/path_start.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Checks one day of the path and the head above it against worked positions. A row is 390 wide and
// 82 high here; its stone is shifted sideways by day, and the label, mascot and lines are placed
// from the stone's centre. labelPlace() is tested first on its own, then the drawn row is compared
// with the same numbers. The tests start from this day three and change one or two fields.
MVPathRow dayThree() {
  return {.day = 3,
          .look = MVStoneLook::clean,
          .width = 390,
          .label = "Day 3",
          .labelSub = "Clean",
          .description = "Day 3, clean",
          .lineIn = MVPathLineLook::passed,
          .lineOut = MVPathLineLook::ahead};
}

// Where a piece lands once its offset is applied (offsets move the drawing, not the frame).
ui::Rect placed(const ui::Found& found) {
  const ui::Rect frame = found.frame();
  // Only the translation is applied, so a scaled or turned piece would keep its plain size here.
  const ui::Transform t = found.drawTransform();
  return {frame.x + t.tx, frame.y + t.ty, frame.width, frame.height};
}

ui::View mascot() { return ui::View(ui::Color::clear()).accessibilityIdentifier("ember"); }

TEST(PathRowTest, TheSideLabelGoesTowardsTheMiddleAndNeedsEightyFourPointsOfRoom) {
  struct Case {
    const char* name;
    MVPathRow row;
    std::optional<MVPathRow::LabelPlace> place;
  };
  MVPathRow withMascot = dayThree();
  withMascot.ember = mascot();
  MVPathRow landmark = dayThree();
  landmark.role = MVStoneRole::landmark;
  MVPathRow narrow = dayThree();
  narrow.width = 100;
  MVPathRow dayOne = dayThree();
  dayOne.day = 1;
  // Side -1 is left and 1 is right; x is the box's left edge. Day three's stone is centred at
  // 262.97, so 26 of radius and 14 of gap leave 222.97, and the box is capped at 150. The
  // landmark's radius is 30. On the right, 12 is kept from the edge: day one has 390 − 12 − 235 =
  // 143, while the mascot case has 378 − 302.97 = 75.03, below the 84 needed.
  const Case cases[] = {
      {"left, capped at 150", dayThree(), MVPathRow::LabelPlace{-1, 222.97 - 150, 150}},
      {"a mascot turns it right, where it has no room", withMascot, std::nullopt},
      {"a landmark's wider stone", landmark, MVPathRow::LabelPlace{-1, 218.97 - 150, 150}},
      {"no room at all", narrow, std::nullopt},
      {"day one goes right", dayOne, MVPathRow::LabelPlace{1, 235, 143}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto place = c.row.labelPlace();
    ASSERT_EQ(place.has_value(), c.place.has_value());
    if (!place) continue;
    EXPECT_EQ(place->side, c.place->side);
    EXPECT_NEAR(place->x, c.place->x, 0.005);
    EXPECT_NEAR(place->width, c.place->width, 0.005);
  }
  // Exactly 84 of room is enough: a width where day one's right side has 84.
  MVPathRow edge = dayOne;
  // This is 272, so day one's stone is centred at 136 and 136 − 26 − 14 − 12 leaves exactly 84.
  // The limit itself counts as enough.
  edge.width = 2 * (26 + 14 + 12 + 84);
  ASSERT_TRUE(edge.labelPlace().has_value());
  EXPECT_NEAR(edge.labelPlace()->width, 84, 1e-9);
}

TEST(PathRowTest, TheRowDrawsItsStoneLabelAndMascotWhereTheGeometrySays) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    MVPathRow row = dayThree();
    row.labelDone = true;
    ui::Harness h = f.show(ui::View(row).accessibilityIdentifier("row"),
                           {.size = {390, 200}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("row")).frame(), ui::Rect(0, 0, 390, 82));
    const ui::Rect stone = placed(h.get(Query::label("Day 3, clean")));
    // Day three's centre lies 67.97 to the right of the row's middle at 195.
    EXPECT_NEAR(stone.x + stone.width / 2, 262.97, 0.005);
    // Its first drawing is the lip, which hangs 4 below the face.
    EXPECT_EQ(stone.y, 41 - 24 + 4);
    // Trailing-aligned in its 150 wide box, which ends 14 left of the stone.
    const ui::Rect label = placed(h.get(Query::text("Day 3")));
    EXPECT_NEAR(label.maxX(), 222.97, 0.005);
    EXPECT_EQ(label.y, 22);
    // With labelDone set the day's name takes the leaf ink, while the line under it stays in the
    // quiet text colour.
    EXPECT_EQ(*h.get(Query::text("Day 3")).textColor(), MVColor::leafInk.resolve(scheme));
    EXPECT_EQ(*h.get(Query::text("Clean")).textColor(), MVColor::text3.resolve(scheme));
    // One element: the stone with its words; lines and label are not read.
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    EXPECT_EQ(h.accessibilityTree().children[0].label, "Day 3, clean");
  }
  ui::testkit::ViewFixture f;
  MVPathRow row = dayThree();
  row.ember = mascot();
  row.labelAlpha = 0;
  ui::Harness h = f.show(row, {.size = {390, 200}});
  const ui::Rect ember = placed(h.get(Query::testId("ember")));
  EXPECT_NEAR(ember.x, 262.97 - 26 - 6 - 84, 0.005);
  // The mascot is 120 tall and ends at 69 in the row, so it rises 51 above the row's top, over
  // whatever is there.
  EXPECT_EQ(ember.y, -51);
  EXPECT_EQ(ember.size(), (ui::Size{84, 120}));
  // The label alpha is 0, and labelPlace() finds no room to the right of a stone with a mascot
  // either.
  EXPECT_EQ(h.count(Query::text("Day 3")), 0u);
}

TEST(PathRowTest, LinesAreClippedToTheBandAndTheOverlaysShowOnlyWithinIt) {
  struct Case {
    std::optional<MVPathLineLook> in;
    std::optional<MVPathLineLook> out;
    double drawIn;
    double drawOut;
    std::size_t strokes;
  };
  // Each line that is set gives one base stroke, and a progress partway adds an overlay on top:
  // two lines at 0.5 and 0.25 make four strokes. A progress of 0 adds none, and a progress without
  // a line draws nothing.
  for (const Case& c : {Case{std::nullopt, std::nullopt, 1, 1, 0},
                        Case{MVPathLineLook::ahead, std::nullopt, 0, 1, 1},
                        Case{MVPathLineLook::ahead, MVPathLineLook::seed, 0.5, 0.25, 4},
                        Case{std::nullopt, MVPathLineLook::muted, 1, 0, 1}}) {
    ui::testkit::ViewFixture f;
    MVPathRow row = dayThree();
    row.lineIn = c.in;
    row.lineOut = c.out;
    row.drawIn = c.drawIn;
    row.drawOut = c.drawOut;
    ui::Harness h = f.show(row, {.size = {390, 200}});
    EXPECT_EQ(probe::strokes(h).size(), c.strokes);
  }
  // Every line is drawn inside a clip of the row's band.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(dayThree(), {.size = {390, 200}});
  bool clipped = false;
  // The clip is given in its group's own coordinates, so it is transformed before being compared
  // with the band. One matching hard-edged clip is enough.
  for (const auto& item : h.displayList())
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content))
      if (g->clip && !g->clipAntialiased)
        clipped =
            clipped || g->clip->transformed(item.transform).bounds() == ui::Rect(0, 0, 390, 82);
  EXPECT_TRUE(clipped);
}

TEST(PathRowTest, DaysAtTheIntegerLimitsAndBadWidthsDrawWithoutOverflow) {
  // Signed overflow is undefined in C++, so the stone's position must not depend on plain int
  // arithmetic that breaks at these limits.
  for (const int day : {INT_MIN, INT_MAX, 0, -4}) {
    // NaN fails every ordered comparison, so a check for widths below zero would let it through.
    // The stone must still be found in each case.
    for (const double width : {390.0, -20.0, std::numeric_limits<double>::quiet_NaN()}) {
      ui::testkit::ViewFixture f;
      MVPathRow row = dayThree();
      row.day = day;
      row.width = width;
      ui::Harness h = f.show(row, {.size = {390, 200}});
      EXPECT_EQ(h.count(Query::label("Day 3, clean")), 1u);
    }
  }
}

TEST(PathStartTest, CentredOrFromTheLeadingInsetWhenTheMascotStandsBelow) {
  for (const bool below : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVPathStart{.eyebrow = "Start", .line = "Day one", .emberBelow = below})
                   .accessibilityIdentifier("start"),
               {.size = {390, 200}});
    EXPECT_EQ(h.get(Query::testId("start")).frame().height, 70);
    const ui::Rect eyebrow = h.get(Query::text("Start")).frame();
    const ui::Rect line = h.get(Query::text("Day one")).frame();
    EXPECT_EQ(eyebrow.y, 14);
    // With the mascot below, both texts start at 24. Otherwise their centres are compared with
    // 195, half of 390, because the two differ in width. The height is 70 either way.
    if (below) {
      EXPECT_EQ(eyebrow.x, 24);
      EXPECT_EQ(line.x, 24);
    } else {
      EXPECT_NEAR(eyebrow.x + eyebrow.width / 2, 195, 1e-9);
      EXPECT_NEAR(line.x + line.width / 2, 195, 1e-9);
    }
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
