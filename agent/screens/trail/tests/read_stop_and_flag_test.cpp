// The reading stop's two looks, its press and its spoken label; the best day's flag and its
// mirror image.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "agent/screens/trail/best_flag.hpp"
#include "agent/screens/trail/read_stop.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneTrail {
namespace {

using ui::Query;

// Shows each view in a fixture and judges it by what the harness reports: named parts for the
// reading stop's face and lip, and the raw display list for its symbol and for the whole flag. The
// reading stop goes through press, settle, release and tap in that order, with its counts read
// between the steps. The flag's tests share flagItems, which returns the strokes and fills in
// drawing order, so that they can be addressed by index.
TEST(ReadStopTest, UnfinishedIsPaleWithAnOpenBookDoneIsSolidWithAFilledOne) {
  struct Case {
    bool done;
    ui::ColorScheme scheme;
    const char *symbol, *ink, *face, *lip;
  };
  const auto L = ui::ColorScheme::light, D = ui::ColorScheme::dark;
  // Only the unfinished look depends on the appearance; a done stop expects the same ink, face and
  // lip in light and dark.
  for (const Case& c : {Case{false, L, "book", "#0B6AA8", "#DBF0FF", "#8FD3FF"},
                        Case{false, D, "book", "#8FD3FF", "#14304A", "#0B3A5C"},
                        Case{true, L, "book.fill", "#FFFFFF", "#2CA6F4", "#0B6AA8"},
                        Case{true, D, "book.fill", "#FFFFFF", "#2CA6F4", "#0B6AA8"}}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(MVReadStop{.read = {.label = "Read",
                                               .title = "Why",
                                               .done = c.done,
                                               .description = "Reading: Why"},
                                      .action = [&opened] { ++opened; }},
                           {.appearance = c.scheme});
    ui::SymbolItem symbol;
    for (const auto& item : h.displayList())
      if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) symbol = *s;
    EXPECT_EQ(symbol.name, c.symbol);
    EXPECT_EQ(symbol.color.hex(), c.ink);
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), c.face);
    EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), c.lip);
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, 44, 40));
    h.press(Query::label("Reading: Why"));
    // The press moves the face over time, so the clock goes on and the view is updated before the
    // shift of 4 is read. The shift is in the draw transform; the frame checked above is the one
    // at rest.
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(h.get(Query::testId("face")).drawTransform(), ui::Transform::translation(0, 4));
    h.release(Query::label("Reading: Why"));
    // Counted before the tap, which would otherwise add its own press to the number.
    EXPECT_EQ(f.haptics.played.size(), 1u);
    EXPECT_TRUE(h.tap(Query::label("Reading: Why")));
    // One for the whole sequence: the action must not run once for the press and release and again
    // for the tap.
    EXPECT_EQ(opened, 1);
  }
}

// The flag's points as drawn on the screen, pole first.
std::vector<ui::DisplayItem> flagItems(bool pointsLeft) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVBestFlag{.pointsLeft = pointsLeft}, {.size = {32, 40}});
  std::vector<ui::DisplayItem> out;
  // Items are copied, since the fixture and harness end with this call.
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::StrokeItem>(item.content) ||
        std::holds_alternative<ui::FillItem>(item.content))
      out.push_back(item);
  return out;
}

TEST(BestFlagTest, PoleClothAndTheirColours) {
  const auto items = flagItems(false);
  // Stops the test here if an item is missing, as the lines below index up to 2.
  ASSERT_EQ(items.size(), 3u);
  const auto& pole = std::get<ui::StrokeItem>(items[0].content);
  // The bounds are those of the bare line, so their width is 0 in spite of the 2.6 stroke; the
  // pole runs from 5 to 39 in a flag 40 tall.
  EXPECT_EQ(pole.path.bounds(), ui::Rect(16, 5, 0, 34));
  EXPECT_EQ(pole.style.lineWidth, 2.6);
  EXPECT_EQ(pole.style.lineCap, ui::LineCap::round);
  const auto& cloth = std::get<ui::FillItem>(items[1].content);
  EXPECT_EQ(std::get<ui::RGBA>(cloth.paint).hex(), "#FFC53D");
  const auto& edge = std::get<ui::StrokeItem>(items[2].content);
  EXPECT_EQ(std::get<ui::RGBA>(edge.paint).hex(), "#E0A21A");
  EXPECT_EQ(edge.style.lineJoin, ui::LineJoin::round);
}

TEST(BestFlagTest, PointingLeftIsTheExactMirrorAboutTheMiddle) {
  const auto right = flagItems(false), left = flagItems(true);
  ASSERT_EQ(left.size(), 3u);
  const ui::Rect cloth = std::get<ui::FillItem>(right[1].content).path.bounds();
  // In a flag 32 wide the mirror takes x to 32 - x, which leaves the middle, 16, where it is.
  const ui::Transform mirror = left[1].transform;
  // The pole stays at 16; the cloth's far corner at 30.6 lands at 1.4.
  EXPECT_NEAR(mirror.apply({16, 0}).x, 16, 1e-9);
  EXPECT_NEAR(mirror.apply({30.6, 0}).x, 1.4, 1e-9);
  EXPECT_NEAR(cloth.x + cloth.width, 30.6, 1e-9);
  // With no transform on the right-pointing cloth, its path's 30.6 is also its place on the
  // screen, which the mirrored case relies on.
  EXPECT_EQ(right[1].transform, ui::Transform());
}

}  // namespace
}  // namespace MarvaneTrail
