// The chat skeleton: its widths scaled to the column (and a column of no width), its rows
// and gaps against the bottom, the avatar slot a continuing bubble keeps, the corners fixed
// in either direction, its colours in both appearances, and one element for screen readers.

#include "agent/screens/chat_feed/chat_skeleton.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

using ui::Query;

std::vector<double> skeletonWidths(double maxBubble) {
  std::vector<double> out;
  for (double w : {340.0, 220.0, 260.0, 380.0, 180.0, 300.0, 240.0})
    out.push_back(MVWideChatSkeleton::bubbleWidth(w, maxBubble));
  return out;
}

TEST(ChatSkeleton, BubblesScaleDownToTheColumnAndNeverGrow) {
  const std::vector<double> design{340, 220, 260, 380, 180, 300, 240};
  EXPECT_EQ(skeletonWidths(380), design);
  EXPECT_EQ(skeletonWidths(800), design);
  EXPECT_EQ(skeletonWidths(190), (std::vector<double>{170, 110, 130, 190, 90, 150, 120}));
  // A column of a point, none or no number: a point per design width of 380.
  for (double tiny : {1.0, 0.0, -20.0, std::nan("")})
    EXPECT_EQ(skeletonWidths(tiny), (std::vector<double>{1, 1, 1, 1, 0, 1, 1})) << tiny;
}

struct SkeletonShown {
  ui::testkit::ViewFixture f;
  ui::Harness show(double maxBubble, ui::testkit::ShowOptions o = {.size = {600, 700}}) {
    return f.show(MVWideChatSkeleton{.maxBubble = maxBubble, .label = "Loading messages"}, o);
  }
};

TEST(ChatSkeleton, RowsSitAgainstTheBottomWithTheirGapsAndNameBarsUnscaled) {
  SkeletonShown s;
  ui::Harness h = s.show(190);
  std::vector<double> widths, tops, bottoms;
  for (std::size_t i = 0; i < 7; ++i) {
    const ui::Rect r = h.get({Query::By::testId, "skeleton.bubble", i}).frame();
    widths.push_back(r.width);
    tops.push_back(r.y);
    bottoms.push_back(r.maxY());
  }
  EXPECT_EQ(widths, (std::vector<double>{170, 110, 130, 190, 90, 150, 120}));
  EXPECT_EQ(bottoms.back(), 700);      // the spacer takes the height left above
  EXPECT_EQ(tops[1] - bottoms[0], 4);  // the continuing bubble: a joined gap
  EXPECT_EQ(tops[5] - bottoms[4], 4);
  EXPECT_EQ(tops[2] - bottoms[1], 14);
  std::vector<double> names;
  for (std::size_t i = 0; i < 3; ++i)
    names.push_back(h.get({Query::By::testId, "skeleton.name", i}).frame().width);
  EXPECT_EQ(names, (std::vector<double>{84, 64, 96}));
  // The continuing bubble keeps the avatar's indent with a clear square.
  const ui::Rect clearSlot = h.get({Query::By::testId, "skeleton.avatar", 1}).frame();
  EXPECT_EQ(clearSlot.size(), ui::Size(28, 28));
  EXPECT_EQ(h.get({Query::By::testId, "skeleton.bubble", 1}).frame().x, 28 + 10);
  // The reader's bubbles hug the trailing edge.
  EXPECT_EQ(h.get({Query::By::testId, "skeleton.bubble", 2}).frame().maxX(), 600);
  const ui::Rect day = h.get(Query::testId("skeleton.day")).frame();
  EXPECT_EQ(day.x, (600 - 64) / 2);  // centred across the width
  EXPECT_EQ(day.size(), ui::Size(64, 20));
  // Under the day: 14, the name bar (10), 6, then the first bubble.
  EXPECT_EQ(tops[0] - day.maxY(), 14 + 10 + 6);
}

TEST(ChatSkeleton, ItsFillsFollowTheAppearance) {
  for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    SkeletonShown s;
    ui::Harness h = s.show(380, {.size = {600, 700}, .appearance = scheme});
    const auto theirs = h.get({Query::By::testId, "skeleton.bubble", 0}).fill();
    const auto yours = h.get({Query::By::testId, "skeleton.bubble", 2}).fill();
    ASSERT_TRUE(theirs && yours);
    EXPECT_EQ(ui::solidColor(*theirs)->hex(),
              MarvaneDesign::MVColor::shimmer.resolve(scheme).hex());
    EXPECT_EQ(ui::solidColor(*yours)->hex(),
              MarvaneDesign::MVColor::skeleton.resolve(scheme).hex());
  }
}

TEST(ChatSkeleton, RightToLeftMirrorsTheRowsButKeepsTheCornersWhereTheyAre) {
  SkeletonShown s;
  ui::Harness h = s.show(380, {.size = {600, 700}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(h.get({Query::By::testId, "skeleton.bubble", 0}).frame().maxX(), 600 - 38);
  EXPECT_EQ(h.get({Query::By::testId, "skeleton.bubble", 2}).frame().x, 0);
}

TEST(ChatSkeleton, ScreenReadersMeetOneElementWithTheCallersLabel) {
  SkeletonShown s;
  ui::Harness h = s.show(380);
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_EQ(tree.children[0].label, "Loading messages");
  EXPECT_TRUE(tree.children[0].children.empty());
}

}  // namespace
}  // namespace MarvaneChatFeed
