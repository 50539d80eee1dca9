// The desktop forum's segmented control: its size, the raised segment, what a click reports,
// hover, the two faces' lettering, colours in both appearances and what it reads.

#include "agent/screens/wide_threads/wide_threads_segmented.hpp"

#include <gtest/gtest.h>

#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using Face = MVWideThreadsSegmented::Face;
using testing::centre;
using ui::Query;

// These tests show the control with the caller's selection and check what it draws, reports and
// reads aloud. Each segment pairs an id with a title: the id is what `selection` is matched
// against and what a click reports, while the title is what is drawn and what the queries look
// for. The control is found in the display list by colour, so the hex strings must match the
// appearance in use. Most positions follow from these two titles: the segments are 49 and 77 wide
// inside a margin of 3, so changing a title shifts the expected numbers.
const std::vector<MVWideThreadsSegmented::Segment> kSegments{{"new", "New"}, {"top", "Top ten"}};

// Two segments give 6 + 49 + 77 = 132 by 28 + 6 = 34. With no segments only the margins remain, 6
// by 6. A selection that matches no id is allowed and raises nothing.
TEST(WideThreadsSegmented, TakesItsIdealSizeAndRaisesOnlyThePickedSegment) {
  struct Case {
    std::vector<MVWideThreadsSegmented::Segment> segments;
    std::string selection;
    double width;
    std::size_t raised;
  } cases[] = {
      // "New" is 3 × 7 wide and "Top ten" 7 × 7 in the 14-point chip role, each with 14 a side.
      {kSegments, "top", 6 + (21 + 28) + (49 + 28), 1},
      {kSegments, "none", 6 + (21 + 28) + (49 + 28), 0},
      {{}, "new", 6, 0},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        MVWideThreadsSegmented{
            .segments = c.segments, .selection = c.selection, .face = Face::thread},
        {.size = {400, 100}});
    const std::vector<ui::Rect> track = testing::fillsOf(h.displayList(), "#E8E6F0");
    // Stops the test here, since the next line reads the first element.
    ASSERT_FALSE(track.empty());
    // The first fill in drawing order is the one furthest back, the track itself. The outline may
    // share its colour but is a stroke, so it is not collected.
    EXPECT_EQ(track[0], ui::Rect(0, 0, c.width, c.segments.empty() ? 6 : 34)) << c.selection;
    const std::vector<ui::Rect> raised = testing::fillsOf(h.displayList(), "#FCFCFE");
    ASSERT_EQ(raised.size(), c.raised) << c.selection;
    if (c.raised) {
      // Fixed numbers are enough because "top" is the only case with a raised segment: it starts
      // after the margin and the 49 of "New".
      EXPECT_EQ(raised[0], ui::Rect(3 + 49, 3, 77, 28));
    }
  }
}

// The control keeps no selection of its own. Nothing here feeds a reported id back into
// `selection`, so clicks are reported while the look stays as it was.
TEST(WideThreadsSegmented, AClickReportsTheSegmentsIdAndTheLookFollowsTheSelectionAlone) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> picked;
  ui::Harness h = f.show(
      MVWideThreadsSegmented{.segments = kSegments,
                             .selection = "new",
                             .face = Face::thread,
                             .onSelect = [&](const std::string& id) { picked.push_back(id); }},
      {.size = {400, 100}});
  h.tap(Query::label("Top ten"));
  // "New" is already the selection, yet a click on it is still reported.
  h.tap(Query::label("New"));
  EXPECT_EQ(picked, (std::vector<std::string>{"top", "new"}));
  // The caller kept "new": "Top ten" is not raised.
  EXPECT_EQ(testing::fillsOf(h.displayList(), "#FCFCFE").at(0).x, 3);
  // The whole capsule takes clicks, also at its rounded end where no word is.
  ui::InputRouter input(h.host());
  // x = 56 is 4 inside the second segment, which starts at 52 and whose word starts only 14 in; y
  // = 17 is half of the 34 height.
  testing::clickAt(input, {3 + 49 + 4, 17}, 10);
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_EQ(picked.back(), "top");
}

// "New" is picked and takes the strong colour without a pointer. "Top ten" takes it only while the
// pointer is over it, and must go back to muted afterwards.
TEST(WideThreadsSegmented, TitlesAreTextWhenPickedOrHoveredElseMuted) {
  struct Case {
    ui::ColorScheme scheme;
    const char *strong, *muted, *track, *raised, *edge;
  } cases[] = {{ui::ColorScheme::light, "#19171F", "#565266", "#E8E6F0", "#FCFCFE", "#E8E6F0"},
               {ui::ColorScheme::dark, "#EDEBF2", "#A6A2B3", "#202023", "#262529", "#2E2D32"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        MVWideThreadsSegmented{.segments = kSegments, .selection = "new", .face = Face::thread},
        {.size = {400, 100}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("New")).textColor()->hex(), c.strong);
    EXPECT_EQ(h.get(Query::text("Top ten")).textColor()->hex(), c.muted);
    EXPECT_FALSE(testing::fillsOf(h.displayList(), c.track).empty());
    EXPECT_EQ(testing::fillsOf(h.displayList(), c.raised).size(), 1u);
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("New"))), c.edge);
    ui::InputRouter input(h.host());
    input.pointerMove(centre(h.get(Query::text("Top ten")).frame()), 0);
    // A redraw without moving the clock, so the title colour must change at once, not over time.
    h.update();
    EXPECT_EQ(h.get(Query::text("Top ten")).textColor()->hex(), c.strong);
    // The pointer leaves the window altogether rather than moving to another segment.
    input.pointerExit();
    h.update();
    EXPECT_EQ(h.get(Query::text("Top ten")).textColor()->hex(), c.muted);
  }
}

// Both titles come from one showing, so the difference in weight can only come from the selection.
// Size and scaling style are each checked on just one of the two.
TEST(WideThreadsSegmented, TheHeaderFaceSetsThePickedTitleBlackAndTheRestExtraBold) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      MVWideThreadsSegmented{.segments = kSegments, .selection = "top", .face = Face::header},
      {.size = {400, 100}});
  const ui::Font picked = *h.get(Query::text("Top ten")).font();
  const ui::Font other = *h.get(Query::text("New")).font();
  EXPECT_EQ(picked.face, "Nunito-Black");
  EXPECT_EQ(other.face, "Nunito-ExtraBold");
  EXPECT_EQ(picked.size, 14);
  EXPECT_EQ(other.relativeTo, ui::TextStyle::subheadline);
}

// Laid out right to left to show that reading order follows the order of the segments, not their
// places from left to right: "New" is read first although it stands at the right.
TEST(WideThreadsSegmented, IsOneContainerOfButtonsThePickedOneSelected) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      MVWideThreadsSegmented{.segments = kSegments, .selection = "top", .face = Face::thread},
      {.size = {400, 100}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(testing::readingOrder(h), (std::vector<std::string>{"New", "Top ten"}));
  const auto& top = h.get(Query::label("Top ten")).element();
  EXPECT_TRUE(top.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(top.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("New")).element().hasTrait(ui::AccessibilityTrait::selected));
  // Right to left, the first segment stands at the right.
  EXPECT_GT(h.get(Query::label("New")).frame().x, h.get(Query::label("Top ten")).frame().x);
}

}  // namespace
}  // namespace MarvaneWideThreads
