// The summary's chip lane: which leading run of chips fits a width, and where it puts the
// chips it shows and the ones it hides.

#include "agent/screens/chat/chat_chip_lane.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

// Checks the rule that picks how many leading chips fit, first as a function of widths and then
// through a real layout. Both use chips of 50, 60 and 40 with a gap of 6, so the same sums explain
// the counts and the frames.
TEST(ChatChipLaneTest, ALeadingRunFitsWithHalfAPointOfSlack) {
  const std::vector<double> widths = {50, 60, 40};
  struct Case {
    double width;
    std::size_t taken;
  };
  // Two chips need 50 + 6 + 60 = 116 and three need 162. Half a point of slack lets 161.5 take all
  // three while 161.4 does not. A width that is not a number takes none.
  const Case cases[] = {{120, 2},
                        {161.4, 2},
                        {161.5, 3},
                        {49, 0},
                        {0, 0},
                        {ui::infinity, 3},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(MVChatChipLane::fitting(widths, c.width, 6), c.taken);
  }
  // A wide chip hides every chip after it, however narrow.
  EXPECT_EQ(MVChatChipLane::fitting({50, 200, 5}, 120, 6), 1u);
}

ui::View laneChip(const char* id, double width) {
  return ui::fill(ui::Rectangle(), ui::Color::black()).frame(width, 20).accessibilityIdentifier(id);
}

TEST(ChatChipLaneTest, ChipsThatFitSitCentredAndTheRestAreParkedOutOfSight) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::LayoutView(MVChatChipLane(6), {laneChip("a", 50), laneChip("b", 60), laneChip("c", 40)})
          .frame(120, 40)
          .accessibilityIdentifier("lane"),
      {.size = {300, 100}});
  EXPECT_EQ(h.get(Query::testId("a")).frame(), ui::Rect(0, 10, 50, 20));
  EXPECT_EQ(h.get(Query::testId("b")).frame(), ui::Rect(56, 10, 60, 20));
  // The third chip would need 162 of the 120 points, so it is still placed, but at the parked
  // position.
  EXPECT_EQ(h.get(Query::testId("c")).frame().x, MVChatChipLane::kParked);
}

TEST(ChatChipLaneTest, OfferedNoWidthTheLaneTakesEveryChip) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(
      ui::LayoutView(MVChatChipLane(6), {laneChip("a", 50), laneChip("b", 60), laneChip("c", 40)})
          .fixedSize()
          .accessibilityIdentifier("lane"),
      {.size = {300, 100}});
  // A fixed size offers no width to fit into, so the lane asks for the full 162 points.
  EXPECT_EQ(h.get(Query::testId("lane")).frame().width, 50 + 6 + 60 + 6 + 40);
  EXPECT_EQ(h.get(Query::testId("lane")).frame().height, 20);
}

}  // namespace
}  // namespace MarvaneChat
