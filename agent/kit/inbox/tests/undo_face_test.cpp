// The undo strip: its countdown line over the window and in still pictures, the end the line
// keeps in either direction, taps, the announcement and what stays reachable.

#include "agent/kit/inbox/undo_face.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The line as drawn, in the window.
ui::Rect drawnLine(ui::Harness& h) {
  // The line shrinks by a drawing transform, so its layout frame keeps the full width. The measure
  // is therefore taken from the filled path after the item's transform; with no fill drawn the
  // result is an empty rectangle.
  for (const ui::DisplayItem* item : h.get(Query::testId("undo.line")).drawn())
    if (const auto* fill = std::get_if<ui::FillItem>(&item->content))
      return fill->path.transformed(item->transform).bounds();
  return {};
}

// Without a still share this is the live strip, which counts down and announces itself.
MVInboxUndoFace undoFace(double seconds, std::optional<double> still = std::nullopt) {
  return {.text = "Reminder deleted", .undo = "Undo", .seconds = seconds, .still = still};
}

TEST(UndoFaceTest, TheLineRunsOutOnceShownAndTheSentenceIsToldOnce) {
  // The line is animated towards nothing as the strip appears; the harness shows where it goes.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(undoFace(5), {.size = {360, 200}});
  EXPECT_NEAR(drawnLine(h).width, 0, 1e-6);
  // Moves past the five-second window and then updates twice, so a sentence announced again on a
  // later pass would show up in the count below.
  f.clock.advance(6);
  h.update();
  h.update();
  EXPECT_NEAR(drawnLine(h).width, 0, 1e-6);
  ASSERT_EQ(f.announcer.announced.size(), 1u);
  EXPECT_EQ(f.announcer.announced[0].first, "Reminder deleted");
  // The full line, as a still picture of the first moment shows it: 14 in from each side.
  ui::Harness first = f.show(undoFace(5, 1.0), {.size = {360, 200}});
  // The strip is 360 wide and the line is inset by 14 on each side, which leaves 360 - 28 = 332.
  EXPECT_NEAR(drawnLine(first).width, 332, 1e-6);
}

TEST(UndoFaceTest, AWindowOfNoLengthEmptiesTheLineAtOnce) {
  // NaN is listed because it fails every comparison, so a check written only for zero or negative
  // lengths could let it through.
  for (const double seconds : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(undoFace(seconds), {.size = {360, 200}});
    h.update();
    EXPECT_NEAR(drawnLine(h).width, 0, 1e-6) << seconds;
  }
}

TEST(UndoFaceTest, AStillPictureHoldsItsShareAtTheReadingStart) {
  struct Case {
    ui::LayoutDirection direction;
    // From right to left the line keeps its right end at 14 + 332 = 346. At 40 % it is 132.8 wide,
    // so its left end is at 213.2, which is 14 plus the empty 60 %.
    double left;  // where the line's 40 % starts
  };
  for (const Case& c : {Case{ui::LayoutDirection::leftToRight, 14},
                        Case{ui::LayoutDirection::rightToLeft, 14 + 332 * 0.6}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(undoFace(5, 0.4), {.size = {360, 200}, .direction = c.direction});
    // A whole window passes, and the share must not move.
    f.clock.advance(5);
    h.update();
    const ui::Rect line = drawnLine(h);
    EXPECT_NEAR(line.width, 332 * 0.4, 1e-6);
    EXPECT_NEAR(line.x, c.left, 1e-6);
    EXPECT_TRUE(f.announcer.announced.empty());
  }
}

TEST(UndoFaceTest, EveryTapUndoesAndTicks) {
  int undone = 0;
  ui::testkit::ViewFixture f;
  MVInboxUndoFace face = undoFace(5);
  face.onUndo = [&] { ++undone; };
  ui::Harness h = f.show(face);
  EXPECT_TRUE(h.tap(Query::label("Undo")));
  EXPECT_TRUE(h.tap(Query::label("Undo")));
  // The strip does not hide or disable itself after a tap, so a second tap reports again. An owner
  // that must undo once has to take care of that itself.
  EXPECT_EQ(undone, 2);
  EXPECT_EQ(f.haptics.played.size(), 2u);
  EXPECT_GE(h.get(Query::label("Undo")).frame().height, 44);
}

TEST(UndoFaceTest, TheSentenceAndTheButtonStayReachableInBothAppearances) {
  for (const auto& [scheme, tint, edge, ink] :
       {std::tuple{ui::ColorScheme::light, "#E7E1FD", "#A08CF3", "#5640C2"},
        std::tuple{ui::ColorScheme::dark, "#302A4B", "#A08CF3", "#C8BBFF"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(undoFace(5, 1.0), {.appearance = scheme});
    // The strip is one container with two children; the trash tile and the line are hidden from
    // assistive technologies.
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    const auto& strip = h.accessibilityTree().children[0];
    ASSERT_EQ(strip.children.size(), 2u);
    EXPECT_EQ(strip.children[0].label, "Reminder deleted");
    EXPECT_EQ(strip.children[1].label, "Undo");
    EXPECT_EQ(h.get(Query::text("Undo")).textColor()->hex(), ink);
    EXPECT_EQ(h.get(Query::text("Reminder deleted")).font()->face, "Nunito-Black");
    bool tinted = false, edged = false;
    // Looks through the whole display list, so the tint and the edge may be drawn in any order
    // among the other items.
    for (const auto& item : h.displayList()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        tinted = tinted || ui::solidColor(fill->paint)->hex() == tint;
      if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
        edged = edged || ui::solidColor(stroke->paint)->hex() == edge;
    }
    EXPECT_TRUE(tinted);
    EXPECT_TRUE(edged);
  }
}

}  // namespace
}  // namespace MarvaneDesign
