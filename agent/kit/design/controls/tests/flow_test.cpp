// The kit's flow: rows, sizes and placements of its named sets of options, exact under the
// fixed measurer.

#include "agent/kit/design/controls/flow.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

// Lays out flows of small children and compares exact frames: the size claimed under a proposal,
// where rows break, how children sit within a row, and what happens to over-wide or glued
// children. Most tests build a Shown, which mounts the view from flowOf in a column of a given
// width or with no width proposed, and then looks frames up by identifier. The last two tests
// mount their own views, because they need text that can wrap or a layout value on the children.
struct Box {
  double w, h;
};

// Children of fixed sizes named "c0", "c1" … by position, in a flow named "flow".
ui::View flowOf(const MVFlowLayout& layout, const std::vector<Box>& boxes) {
  std::vector<ui::View> children;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    children.push_back(ui::View(ui::Color::white())
                           .frame(boxes[i].w, boxes[i].h)
                           .accessibilityIdentifier("c" + std::to_string(i)));
  return ui::LayoutView(layout, std::move(children)).accessibilityIdentifier("flow");
}

// The flow in a column `width` wide (none: the flow is asked without a width).
struct Shown {
  // Must stay declared before h: the constructor builds h from it, and h is destroyed first while
  // the fixture still exists.
  ui::testkit::ViewFixture f;
  ui::Harness h;
  Shown(const MVFlowLayout& layout, const std::vector<Box>& boxes, std::optional<double> width)
      : h(f.show(
            width ? flowOf(layout, boxes).frame(*width, std::nullopt, ui::Alignment::topLeading())
                  : flowOf(layout, boxes).fixedSize(),
            {.size = {600, 600}})) {}
  Rect frame(const std::string& id) { return h.get(Query::testId(id)).frame(); }
};

TEST(FlowTest, SizesUnderEachProposal) {
  struct Case {
    const char* name;
    MVFlowLayout layout;
    std::vector<Box> boxes;
    std::optional<double> width;
    // The plain flow claims the whole proposed width, even with no children, while the thread flow
    // claims just its widest row. Two boxes of 40 offered 300 give 300 for the first and 40 + 8 +
    // 40 = 88 for the second.
    ui::Size size;
  };
  // Without a width the boxes share one row: 40 + 8 + 30 + 8 + 50 = 136, as high as the tallest.
  // At 100, two boxes of 60 would need 128, so they wrap and the height is 30 + 8 + 20 = 58. Three
  // boxes of 40 need exactly 136; at 135 the third wraps, giving 20 + 8 + 20 = 48.
  const std::vector<Case> cases = {
      {"no children, a width", MVFlow(8, 8), {}, 100, {100, 0}},
      {"no children, no width", MVFlow(8, 8), {}, std::nullopt, {0, 0}},
      {"thread: no children", MVThreadFlow(8, 8), {}, 100, {0, 0}},
      {"no width: one row", MVFlow(8, 8), {{40, 20}, {30, 30}, {50, 10}}, std::nullopt, {136, 30}},
      {"a wider proposal is claimed", MVFlow(8, 8), {{40, 20}, {40, 20}}, 300, {300, 20}},
      {"thread: its widest row", MVThreadFlow(8, 8), {{40, 20}, {40, 20}}, 300, {88, 20}},
      {"thread: a row that reaches the proposal",
       MVThreadFlow(8, 8),
       {{40, 20}, {40, 20}, {40, 20}},
       136,
       {136, 20}},
      {"two rows and their spacing", MVFlow(8, 8), {{60, 30}, {60, 20}}, 100, {100, 58}},
      {"exact fit stays on the row", MVFlow(8, 8), {{40, 20}, {40, 20}, {40, 20}}, 136, {136, 20}},
      {"one point less wraps", MVFlow(8, 8), {{40, 20}, {40, 20}, {40, 20}}, 135, {135, 48}},
      {"spacing that is no number is none",
       MVFlowLayout({.spacing = std::numeric_limits<double>::quiet_NaN(),
                     .lineSpacing = std::numeric_limits<double>::infinity()}),
       {{40, 20}, {40, 20}, {40, 20}},
       100,
       {100, 40}},
  };
  // In the last case both spacings are not finite and count as zero: 40 + 40 = 80 fits in 100, the
  // third box wraps, and two rows of 20 give a height of 40.
  for (const Case& c : cases) {
    Shown s(c.layout, c.boxes, c.width);
    const Rect flow = s.frame("flow");
    EXPECT_EQ(flow.width, c.size.width) << c.name;
    EXPECT_EQ(flow.height, c.size.height) << c.name;
  }
}

TEST(FlowTest, RowsBreakWhereTheNextChildWouldPassTheWidth) {
  // Two boxes end at 88 and a third would end at 136, past 128, so it starts a new row at 20 + 8 =
  // 28.
  Shown s(MVFlow(8, 8), {{40, 20}, {40, 20}, {40, 20}}, 128);
  EXPECT_EQ(s.frame("c0"), Rect(0, 0, 40, 20));
  EXPECT_EQ(s.frame("c1"), Rect(48, 0, 40, 20));
  EXPECT_EQ(s.frame("c2"), Rect(0, 28, 40, 20));
}

TEST(FlowTest, ChildrenAreCentredAcrossTheirRow) {
  // Three boxes need 76 of the 80 points and the fourth wraps. The first row is 30 high, so its
  // 20-point boxes sit (30 - 20) / 2 = 5 down, and the next row starts at 30 + 10 = 40.
  Shown s(MVFlow(8, 10), {{20, 20}, {20, 30}, {20, 20}, {20, 20}}, 80);
  EXPECT_EQ(s.frame("c0"), Rect(0, 5, 20, 20));
  EXPECT_EQ(s.frame("c1"), Rect(28, 0, 20, 30));
  EXPECT_EQ(s.frame("c2"), Rect(56, 5, 20, 20));
  EXPECT_EQ(s.frame("c3"), Rect(0, 40, 20, 20));
}

TEST(FlowTest, ATooWideChildKeepsItsWidthOnARowOfItsOwn) {
  // A row takes its first child whatever its width, so at width 0, where neither box fits, each
  // still gets a row and keeps its size.
  for (const double width : {100.0, 0.0}) {
    Shown s(MVFlow(8, 8), {{150, 20}, {30, 20}}, width);
    EXPECT_EQ(s.frame("c0"), Rect(0, 0, 150, 20)) << width;
    EXPECT_EQ(s.frame("c1"), Rect(0, 28, 30, 20)) << width;
  }
}

TEST(FlowTest, TheThreadFlowAsksATooWideChildAgainAtTheWidth) {
  // Ten-point text is five points a character and 12.5 a line under the fixed measurer.
  const auto words = [](const char* text) {
    // The words double as the identifier by which the queries below find each text.
    return ui::Text(text).font(ui::Font::system(10)).accessibilityIdentifier(text);
  };
  for (const bool thread : {true, false}) {
    const MVFlowLayout layout = thread ? MVThreadFlow(8, 8) : MVFlow(8, 8);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::LayoutView(layout, {words("aaaa bbbb cccc"), words("dd")})
                               .frame(40, std::nullopt, ui::Alignment::topLeading()));
    const Rect wide = h.get(Query::testId("aaaa bbbb cccc")).frame();
    if (thread) {
      // The text is 14 characters, 70 points on one line. Asked again at 40, it puts one word on
      // each line, since two words need 9 characters or 45 points: 20 wide and 3 × 12.5 = 37.5
      // high.
      EXPECT_EQ(wide, Rect(0, 0, 20, 37.5));
      // With the first child now 20 wide, this one fits beside it, from 28 to 38, and is centred
      // at (37.5 - 12.5) / 2 = 12.5.
      EXPECT_EQ(h.get(Query::testId("dd")).frame(), Rect(28, 12.5, 10, 12.5));
    } else {
      // The plain flow does not ask again, so the text keeps its single line and runs past the
      // 40-point column.
      EXPECT_EQ(wide, Rect(0, 0, 70, 12.5));
    }
  }
}

TEST(FlowTest, CentredLinesAndGluedChildren) {
  const MVFlowLayout centred({.spacing = 10,
                              .lineSpacing = 4,
                              .width = MVFlowOptions::Width::widestRow,
                              .lineAlignment = MVFlowOptions::Line::centred,
                              .across = MVFlowOptions::Across::bottom});
  std::vector<ui::View> children;
  // The boxes are 30 × 10, 30 × 20 and 40 × 30. Only c1 has a false gap, which drops the spacing
  // before it, so it touches c0.
  for (int i = 0; i < 3; ++i)
    children.push_back(ui::View(ui::Color::white())
                           .frame(i == 2 ? 40 : 30, 10 + 10 * i)
                           .layoutValue<MVFlowGap>(i != 1)
                           .accessibilityIdentifier("c" + std::to_string(i)));
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::LayoutView(centred, std::move(children))
                             .frame(100, std::nullopt, ui::Alignment::topLeading()));
  // c0 and c1 are glued (60 wide, 20 tall); c2 passes 100 with its spacing and wraps;
  // the flow is then as wide as its first row, and the second is centred in those 60.
  EXPECT_EQ(h.get(Query::testId("c0")).frame(), Rect(0, 10, 30, 10));
  EXPECT_EQ(h.get(Query::testId("c1")).frame(), Rect(30, 0, 30, 20));
  // The second row starts at 20 + 4 = 24, and (60 - 40) / 2 = 10 centres the box.
  EXPECT_EQ(h.get(Query::testId("c2")).frame(), Rect(10, 24, 40, 30));
}

}  // namespace
}  // namespace MarvaneDesign
