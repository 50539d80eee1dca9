// The chat's flow: lines broken at the width offered, children centred on their line, and a
// reported width that is the content's, even past the offer.

#include "agent/kit/chat/chat_flow.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

struct ChatFlowBox {
  double w, h;
};

// Children named "c0", "c1" … in a flow named "flow", in a column `width` wide (none: the
// flow is asked without a width).
ui::Harness showChatFlow(ui::testkit::ViewFixture& f, const std::vector<ChatFlowBox>& boxes,
                         std::optional<double> width) {
  // Each child has a fixed size, so the expected lines follow from the boxes and the gaps of 4
  // alone.
  std::vector<ui::View> children;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    children.push_back(ui::View(ui::Color::white())
                           .frame(boxes[i].w, boxes[i].h)
                           .accessibilityIdentifier("c" + std::to_string(i)));
  // The identifier is set before the outer frame is added, so "flow" names the flow's own bounds
  // and not the column around it. That is what lets the cases see a reported width that differs
  // from the offer.
  ui::View flow =
      ui::LayoutView(MVChatFlow(4, 4), std::move(children)).accessibilityIdentifier("flow");
  return f.show(
      width ? flow.frame(*width, std::nullopt, ui::Alignment::topLeading()) : flow.fixedSize(),
      {.size = {600, 600}});
}

TEST(ChatFlowTest, SizesAndPlacements) {
  // `frames` are relative to the flow's origin; left empty, only the size is checked.
  struct Case {
    const char* name;
    std::vector<ChatFlowBox> boxes;
    std::optional<double> width;
    ui::Size size;
    std::vector<Rect> frames;
  };
  // The gaps decide each case. 48 + 4 + 48 is exactly 100, so the third child starts a line at 28
  // + 4 = 32. 60 + 4 + 40 gives 104, and 200 + 300 + 200 with two gaps gives 708. The 10-high
  // child on a 20-high line sits (20 - 10) / 2 = 5 down.
  const std::vector<Case> cases = {
      {"no children", {}, 100, {0, 0}, {}},
      {"exactly full stays on the line; the next wraps",
       {{48, 28}, {48, 28}, {10, 28}},
       100,
       {100, 60},
       {{0, 0, 48, 28}, {52, 0, 48, 28}, {0, 32, 10, 28}}},
      {"the content's width, not the offer's", {{60, 28}, {40, 28}}, 300, {104, 28}, {}},
      {"a child wider than the offer passes it", {{150, 20}}, 100, {150, 20}, {{0, 0, 150, 20}}},
      {"shorter children centred on the line",
       {{20, 20}, {20, 10}},
       100,
       {44, 20},
       {{0, 0, 20, 20}, {24, 5, 20, 10}}},
      {"no width: one line", {{200, 10}, {300, 10}, {200, 10}}, std::nullopt, {708, 10}, {}},
      {"no room: a line each",
       {{10, 10}, {10, 10}},
       0,
       {10, 24},
       {{0, 0, 10, 10}, {0, 14, 10, 10}}},
      {"three lines of 28", {{90, 28}, {90, 28}, {90, 28}}, 100, {90, 92}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each case, so no case sees views left by the one before.
    ui::testkit::ViewFixture f;
    ui::Harness h = showChatFlow(f, c.boxes, c.width);
    const Rect flow = h.get(Query::testId("flow")).frame();
    EXPECT_EQ((ui::Size{flow.width, flow.height}), c.size);
    // Runs over the expected frames rather than the boxes, so a case without frames skips this
    // check.
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      Rect r = h.get(Query::testId("c" + std::to_string(i))).frame();
      // Taking off the flow's origin makes the check independent of where the window puts the
      // flow.
      EXPECT_EQ((Rect{r.x - flow.x, r.y - flow.y, r.width, r.height}), c.frames[i]) << i;
    }
  }
}

TEST(ChatFlowTest, LinesRunFromTheRightUnderARightToLeftDirection) {
  ui::testkit::ViewFixture f;
  std::vector<ui::View> children = {
      ui::View(ui::Color::white()).frame(20, 10).accessibilityIdentifier("c0"),
      ui::View(ui::Color::white()).frame(30, 10).accessibilityIdentifier("c1")};
  ui::Harness h = f.show(ui::LayoutView(MVChatFlow(4, 4), std::move(children))
                             .accessibilityIdentifier("flow")
                             .frame(100, std::nullopt, ui::Alignment::topLeading()),
                         {.size = {100, 100}, .direction = ui::LayoutDirection::rightToLeft});
  const Rect flow = h.get(Query::testId("flow")).frame();
  // Frames are still measured from the left. The flow is 20 + 4 + 30 = 54 wide, so the first child
  // spans 34 to 54 and the second 0 to 30.
  EXPECT_EQ(h.get(Query::testId("c0")).frame().x + 20, flow.x + flow.width);
  EXPECT_EQ(h.get(Query::testId("c1")).frame().x, flow.x);
}

}  // namespace
}  // namespace MarvaneDesign
