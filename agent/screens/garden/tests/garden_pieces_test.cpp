/*
 * Checks the garden's small pieces: note, visibility chip, fresh leaf, cloud and tile. The note's
 * stamp is tested as a plain function; the others are drawn in a window and judged by their
 * frames, colours and display items. Where a drawing has no text to look for, the test relies on
 * the order of its display items, so a change to what is painted first will show up here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "agent/screens/garden/fresh_leaf.hpp"
#include "agent/screens/garden/garden_cloud.hpp"
#include "agent/screens/garden/garden_note.hpp"
#include "agent/screens/garden/garden_tile.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/screens/garden/visibility_chip.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

TEST(GardenNote, StampsInFromEightyPercentAndRestsPastItsEnd) {
  struct Case {
    std::optional<double> stamp;
    double scale, opacity;
  };
  // The scale climbs evenly from 0.8 to 1.08 at 0.7, then settles to 1: at 0.2 it is 0.8 + 0.28 ×
  // 0.2 / 0.7 = 0.88. A negative stamp counts as 0, while a missing one or NaN shows the note at
  // rest, so a bad value cannot hide it.
  const Case cases[] = {
      {std::nullopt, 1, 1}, {0, 0.8, 0}, {0.2, 0.88, 0.5}, {0.7, 1.08, 1},       {1, 1, 1},
      {2.5, 1, 1},          {20, 1, 1},  {-3, 0.8, 0},     {std::nan(""), 1, 1},
  };
  for (const Case& c : cases) {
    const auto s = MVGardenNote::stampAt(c.stamp);
    // A missing stamp prints as -100, a value no case uses, so a failure names its case.
    EXPECT_NEAR(s.scale, c.scale, 1e-12) << c.stamp.value_or(-100);
    EXPECT_NEAR(s.opacity, c.opacity, 1e-12) << c.stamp.value_or(-100);
  }
}

TEST(GardenNote, TakesItsTonesColours) {
  struct Case {
    MVGardenNote::Tone tone;
    ui::ColorScheme scheme;
    const char *text, *fill;
  };
  // Text and fill are checked as a pair, because both change with the tone and, for leaf, with the
  // scheme too.
  const Case cases[] = {{MVGardenNote::Tone::quiet, ui::ColorScheme::light, "#3E3B4A", "#E8E6F0"},
                        {MVGardenNote::Tone::leaf, ui::ColorScheme::light, "#3F6B0E", "#E4F4C8"},
                        {MVGardenNote::Tone::leaf, ui::ColorScheme::dark, "#C4F28C", "#2A3A1A"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVGardenNote{.text = "Two new plants", .tone = c.tone}).frame(300, std::nullopt),
        {.size = {300, 100}, .appearance = c.scheme});
    EXPECT_EQ(h.get(ui::Query::text("Two new plants")).textColor()->hex(), c.text);
    EXPECT_TRUE(testkit::Painted(h).fills.contains(c.fill)) << c.fill;
    EXPECT_EQ(h.get(ui::Query::text("Two new plants")).frame().x, 12);  // leading
  }
}

TEST(VisibilityChip, ShowsALockOrTwoPeopleAndTakesClicksOver44Points) {
  for (const bool shared : {false, true}) {
    int presses = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVVisibilityChip{
                            .text = "Private", .shared = shared, .action = [&] { ++presses; }})
                   .accessibilityIdentifier("chip"),
               {.size = {300, 100}});
    // The frame is the full 44 points high in both states, so the room for a click does not depend
    // on the symbol.
    EXPECT_EQ(h.get(ui::Query::testId("chip")).frame().height, 44);
    EXPECT_TRUE(
        h.get(ui::Query::label("Private")).element().hasTrait(ui::AccessibilityTrait::button));
    h.press(ui::Query::text("Private"));
    EXPECT_EQ(f.haptics.played.size(), 1U);  // a tick as the press begins
    // The chip dims to 0.6 only while held, so this has to be read before the release.
    EXPECT_DOUBLE_EQ(h.get(ui::Query::text("Private")).opacity(), 0.6);
    h.release(ui::Query::text("Private"));
    EXPECT_TRUE(h.tap(ui::Query::label("Private")));
    // The earlier press and release did not run the action; the one call comes from the tap.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(h.count(ui::Query::kind("symbol")), 1U);
  }
}

TEST(FreshLeaf, TurnsAboutItsCentreAndIsReadAsItsLabel) {
  struct Case {
    double turn;
    ui::Point stem;  // where the blade starts its curve toward the stem, in the window
  };
  // The canvas is 18 wide at (2, 2): u = 0.75; the blade starts at (12, 3) units.
  const Case cases[] = {{0, {2 + 9, 2 + 2.25}}, {90, {2 + 18 - 2.25, 2 + 9}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVFreshLeaf{.turn = c.turn, .label = "New"}, {.size = {100, 100}});
    EXPECT_EQ(h.get(ui::Query::label("New")).element().frame, ui::Rect(0, 0, 22, 22));
    const auto& items = h.displayList();
    // The blade is taken by its index below, so the count is asserted first: exactly two items,
    // with the blade at the bottom.
    ASSERT_EQ(items.size(), 2U);
    const auto& blade = std::get<ui::FillItem>(items[0].content);
    // The path is in the canvas's own units of length; the item's transform, which holds the turn,
    // brings its first point into the window.
    const ui::Point start = items[0].transform.apply(blade.path.elements()[0].p[0]);
    EXPECT_NEAR(start.x, c.stem.x, 1e-9) << c.turn;
    EXPECT_NEAR(start.y, c.stem.y, 1e-9) << c.turn;
  }
}

TEST(GardenCloud, DriftsFourPointsAUnitAndSaysNothing) {
  for (const double drift : {0.0, 2.0, -1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVGardenCloud{.drift = drift}, {.size = {200, 100}});
    EXPECT_TRUE(h.accessibilityTree().children.empty());
    // The first item painted stands for the whole cloud, and at() throws if nothing was drawn.
    const auto& base = h.displayList().at(0);
    const ui::Rect box =
        std::get<ui::FillItem>(base.content).path.transformed(base.transform).bounds();
    // A drift of 2 puts the left edge at 8 and -1.5 puts it at -6, outside the window. The width
    // stays 84, so the cloud moves without stretching.
    EXPECT_NEAR(box.x, 4 * drift, 1e-9);
    EXPECT_NEAR(box.width, 84, 1e-9);
  }
}

TEST(GardenTile, GrowsItsLabelAndPaddingFrom26Points) {
  struct Case {
    double size, label;
  };
  // The two sizes sit on either side of the step: at 25 the label is 12 points, at 26 it is 12.5.
  const Case cases[] = {{25, 12}, {26, 12.5}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVGardenTile{.value = "365", .label = "days", .size = c.size}).frame(120, 90),
        {.size = {200, 200}});
    EXPECT_EQ(h.get(ui::Query::text("days")).font()->size, c.label);
    // Value and label are read as one element, and the tile fills the whole frame it is given,
    // whatever the text size.
    EXPECT_EQ(h.get(ui::Query::label("365, days")).element().frame, ui::Rect(0, 0, 120, 90));
  }
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// Infinity is above 26, so without a check of its own it would also pick the larger label. Both
// fonts must come out usual, 24 and 12, which shows the size is replaced before anything is
// derived from it.
TEST(GardenTile, AValueSizeThatIsNoNumberIsTheUsualOne) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVGardenTile{.value = "365",
                                               .label = "days",
                                               .size = std::numeric_limits<double>::infinity()})
                             .frame(120, 90),
                         {.size = {200, 200}});
  EXPECT_EQ(h.get(ui::Query::text("365")).font()->size, 24);
  EXPECT_EQ(h.get(ui::Query::text("days")).font()->size, 12);
}

}  // namespace
}  // namespace MarvaneGarden
