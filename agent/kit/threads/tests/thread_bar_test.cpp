// The thread bar's frames (fixed, shared, right to left, bad lengths) and the reach shape.

#include "agent/kit/threads/thread_bar.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/threads/reach_shape.hpp"
#include "agent/kit/threads/tests/thread_test_support.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// Where the bar's capsule is drawn, in the window.
ui::Rect barDrawn(const MVThreadBar& bar, ui::LayoutDirection direction) {
  ui::testkit::ViewFixture f;
  // Only the width is fixed, at 200; the height is left to the bar.
  ui::Harness h =
      f.show(ui::View(bar).frame(200, std::nullopt), {.size = {200, 100}, .direction = direction});
  // The capsule is taken to be the first fill drawn, and its path is mapped through the item's
  // transform to window coordinates.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      return testing::drawnRect(item, fill->path);
  // With no fill drawn the result is a default rectangle, which the comparison in the caller then
  // reports.
  return {};
}

TEST(ThreadBar, IsFixedOrCoversTheLeadingShareOfTheWidth) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const auto ltr = ui::LayoutDirection::leftToRight;
  const auto rtl = ui::LayoutDirection::rightToLeft;
  struct Case {
    const char* what;
    MVThreadBar bar;
    ui::LayoutDirection direction;
    ui::Rect drawn;
  } cases[] = {
      {"fixed, centred in the frame around it",
       {.width = 132, .height = 10},
       ltr,
       {34, 0, 132, 10}},
      {"half", {.share = 0.5, .height = 14}, ltr, {0, 0, 100, 14}},
      {"half, right to left", {.share = 0.5, .height = 14}, rtl, {100, 0, 100, 14}},
      {"a share past the whole", {.share = 7, .height = 10}, ltr, {0, 0, 200, 10}},
      {"a share that is not a number", {.share = nan, .height = 10}, ltr, {0, 0, 0, 10}},
  };
  // The fixed bar starts at (200 - 132) / 2 = 34. A half share is 100 wide and starts at 0, or at
  // 200 - 100 = 100 from right to left. A share of 7 is cut to the whole 200, and one that is not
  // a number gives no width but keeps the height.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(barDrawn(c.bar, c.direction), c.drawn);
  }
}

TEST(ReachShape, GrowsTheRectangleAndIgnoresLengthsThatAreNotFinite) {
  const ui::Rect r{10, 20, 30, 40};
  // The horizontal reach applies to both sides: x is 10 - 6 = 4 and the width 30 + 12 = 42.
  // Vertically, y is 20 - 1 = 19 and the height 40 + 1 + 7 = 48.
  EXPECT_EQ((MVReachShape{.top = 1, .bottom = 7, .horizontal = 6}.reach(r)),
            ui::Rect(4, 19, 42, 48));
  // The shape used for hit testing must cover the same rectangle as reach().
  EXPECT_EQ((MVReachShape{.top = 1, .bottom = 7, .horizontal = 6}.shape().path(r).bounds()),
            ui::Rect(4, 19, 42, 48));
  const double inf = std::numeric_limits<double>::infinity();
  // The infinite top and the bottom that is not a number each count as 0, while the valid
  // horizontal 2 still applies: x 8, width 34, and y and height as they were.
  EXPECT_EQ(
      (MVReachShape{.top = inf, .bottom = std::numeric_limits<double>::quiet_NaN(), .horizontal = 2}
           .reach(r)),
      ui::Rect(8, 20, 34, 40));
}

TEST(ReachShape, TakesTapsAroundTheControl) {
  // A 20-point button at (20, 20) reaching 1 up and to the sides and 7 down.
  struct Case {
    ui::Point at;
    bool taps;
  } cases[] = {{{30, 46}, true},    {{19.5, 30}, true},  {{30, 19.5}, true},
               {{30, 47.5}, false}, {{18.5, 30}, false}, {{30, 18.5}, false}};
  // The button spans 20 to 40 each way, so its reach runs from 19 to 41 across and from 19 to 47
  // down. The points lie just inside or just outside those edges: 19.5 acts and 18.5 does not, 46
  // acts and 47.5 does not.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int taps = 0;
    ui::Harness h = f.show(
        ui::Button(ui::View(ui::Color::black())
                       .frame(20, 20)
                       .contentShape(MVReachShape{.top = 1, .bottom = 7, .horizontal = 1}.shape()),
                   [&] { ++taps; })
            .padding(20),
        {.size = {100, 100}});
    ui::InputRouter input(h.host());
    // Press and release are at the same point, so the outcome depends on the hit area alone.
    input.pointerDown(c.at, 0);
    input.pointerUp(c.at, 0);
    EXPECT_EQ(taps, c.taps ? 1 : 0) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace MarvaneDesign
