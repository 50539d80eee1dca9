// The wheel on a real window: wheel clicks made by the X server's test extension scroll
// the view under the pointer, and its indicator shows on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/scrolling.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyPress

namespace ui::backends {
namespace {

// Turns the wheel towards the user (button 5) `clicks` times with the pointer at `at`.
void wheelDown(const std::string& display, Point at, int clicks) {
  Display* d = XOpenDisplay(display.c_str());
  ASSERT_NE(d, nullptr);
  XTestFakeMotionEvent(d, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
  for (int i = 0; i < clicks; ++i) {
    XTestFakeButtonEvent(d, 5, True, 0);
    XTestFakeButtonEvent(d, 5, False, 0);
  }
  XFlush(d);
  XCloseDisplay(d);
}

class GtkScrollTest : public xtest::GtkHostTest {};

TEST_F(GtkScrollTest, WheelClicksScrollTheViewUnderThePointerAndShowItsIndicator) {
  std::vector<View> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back(
        Text("row " + std::to_string(i))
            .frame({.maxWidth = infinity, .minHeight = 40, .alignment = Alignment::leading()})
            .padding(Edges::horizontal(), 12));
  double offset = 0;
  const WindowId id = windows_->open(
      ScrollView(VStack({.spacing = 0}, rows))
          .modifier(onScrollGeometryChange([&](const ScrollGeometry&, const ScrollGeometry& now) {
            offset = now.contentOffset.y;
          })),
      {.title = "scroll", .size = {200, 300}});
  waitUntilShown();

  const Rect at = windows_->frame(id);
  wheelDown(server_->display(), {at.x + 100, at.y + 150}, 3);
  pumpUntil([&] { return offset >= 3 * kPointsPerWheelStep; });
  windows_->runFor(0.1);
  EXPECT_EQ(offset, 3 * kPointsPerWheelStep);  // a step a click, none lost or doubled

  // 300 of 1200 in sight: a quarter of the 296-point track, an eighth of the way down.
  const RenderedImage shown = windows_->capture(id);
  const auto track = scrollIndicatorFrame({0, 0, 200, 300}, Axis::vertical, 1200, offset);
  ASSERT_TRUE(track);
  const int x = static_cast<int>(track->midX()), y = static_cast<int>(track->midY());
  const RGBA bar = shown.pixel(x, y), beside = shown.pixel(x - 10, y);
  EXPECT_LT(bar.red, 0.7) << bar.hex();  // grey over the white window
  EXPECT_EQ(beside.hex(), "#FFFFFF");
  EXPECT_EQ(shown.pixel(x, static_cast<int>(track->maxY()) + 4).hex(), "#FFFFFF");
}

}  // namespace
}  // namespace ui::backends
