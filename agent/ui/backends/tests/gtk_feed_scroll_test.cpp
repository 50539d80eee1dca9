// A feed on a real window: wheel clicks through the X server's test extension move it by
// steps, and a touchpad's smooth scroll, as GDK delivers it, tracks, coasts after the
// stop event and comes to rest.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/smooth_scroll.hpp"
#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/internal/node.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef KeyPress

namespace ui::backends {
namespace {

class GtkFeedScrollTest : public xtest::GtkHostTest {
 protected:
  // Ten thousand rows of 30, 45 and 60 points in turn, 20 of them to a window of 300.
  WindowId openFeed() {
    // Tops of rows of 30, 45, 60, 30 …: 0, 30, 75, 135 …
    tops_.assign(1, 0);
    for (std::size_t i = 0; i < 10000; ++i) tops_.push_back(tops_.back() + 30 + 15.0 * (i % 3));
    const WindowId id = windows_->open(
        FeedScroller(
            {.scroll = scroll_,
             .contentHeight = tops_.back(),
             .rowsIn =
                 [this](double top, double bottom) {
                   std::vector<FeedRow> rows;
                   auto it = std::upper_bound(tops_.begin(), tops_.end(), top);
                   std::size_t i = it == tops_.begin() ? 0 : (it - tops_.begin()) - 1;
                   for (; i + 1 < tops_.size() && tops_[i] < bottom; ++i)
                     rows.push_back({i, Rect{0, tops_[i], 200, tops_[i + 1] - tops_[i]}});
                   return rows;
                 },
             .cell = [](std::uint64_t id) { return Text("row " + std::to_string(id)); },
             .onWheel = [this](const FeedWheel& w) { wheels_.push_back(w); },
             .onPhaseChange = [this](ScrollPhase, ScrollPhase now) { phases_.push_back(now); }}),
        {.title = "feed", .size = {200, 300}});
    waitUntilShown();
    return id;
  }

  // Puts the pointer on the window's middle and gives the window and point under it.
  GdkWindow* pointAt(WindowId id, double& x, double& y) {
    const Rect at = windows_->frame(id);
    Display* d = XOpenDisplay(server_->display().c_str());
    EXPECT_NE(d, nullptr);
    if (!d) return nullptr;
    XTestFakeMotionEvent(d, 0, static_cast<int>(at.midX()), static_cast<int>(at.midY()), 0);
    XFlush(d);
    XCloseDisplay(d);
    GdkWindow* under = nullptr;
    pumpUntil([&] {
      int wx = 0, wy = 0;
      under = gdk_device_get_window_at_position(pointer(), &wx, &wy);
      x = wx;
      y = wy;
      return under != nullptr;
    });
    return under;
  }
  static GdkDevice* pointer() { return xtest::seatPointer(); }
  // A touchpad's smooth scroll of `dy` wheel steps, or its stop event.
  static void smooth(GdkWindow* window, double x, double y, double dy, bool stop) {
    xtest::putSmoothScroll(window, x, y, dy, stop);
  }

  std::shared_ptr<FeedScroll> scroll_ = std::make_shared<FeedScroll>();
  std::vector<double> tops_;
  std::vector<FeedWheel> wheels_;
  std::vector<ScrollPhase> phases_;
};

TEST_F(GtkFeedScrollTest, WheelClicksMoveTheFeedAStepEachAfterItsHook) {
  const WindowId id = openFeed();
  const Rect at = windows_->frame(id);
  Display* d = XOpenDisplay(server_->display().c_str());
  ASSERT_NE(d, nullptr);
  XTestFakeMotionEvent(d, 0, static_cast<int>(at.midX()), static_cast<int>(at.midY()), 0);
  for (int i = 0; i < 3; ++i) {
    XTestFakeButtonEvent(d, 5, True, 0);
    XTestFakeButtonEvent(d, 5, False, 0);
  }
  XFlush(d);
  XCloseDisplay(d);
  pumpUntil([&] { return scroll_->offset() >= 3 * kPointsPerWheelStep; });
  windows_->runFor(0.1);
  EXPECT_EQ(scroll_->offset(), 3 * kPointsPerWheelStep);
  EXPECT_EQ(wheels_.size(), 3u);
  // The rows at 120 are built: row 3 (135 onwards) is drawn 15 points down.
  pumpUntil([&] { return phases_.size() >= 2; }, 5);
  EXPECT_EQ(phases_, (std::vector<ScrollPhase>{ScrollPhase::tracking, ScrollPhase::idle}));
  const Node* hit = windows_->views(id)->hitTest({100, 20});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->text(), "row 3");
}

TEST_F(GtkFeedScrollTest, ASmoothScrollTracksCoastsAfterItsStopAndComesToRest) {
  const WindowId id = openFeed();
  double x = 0, y = 0;
  GdkWindow* window = pointAt(id, x, y);
  ASSERT_NE(window, nullptr);
  for (int i = 0; i < 8; ++i) {
    smooth(window, x, y, 0.25, false);  // 10 points a move
    windows_->runFor(0.01);
  }
  pumpUntil([&] { return scroll_->offset() >= 80; });
  EXPECT_EQ(scroll_->offset(), 80);
  EXPECT_EQ(scroll_->phase(), ScrollPhase::tracking);
  smooth(window, x, y, 0, true);
  pumpUntil([&] { return !wheels_.empty() && wheels_.back().stop; });
  pumpUntil([&] { return scroll_->phase() == ScrollPhase::idle; });
  EXPECT_GT(scroll_->offset(), 80);  // it coasted on
  ASSERT_FALSE(phases_.empty());
  EXPECT_EQ(phases_.front(), ScrollPhase::tracking);
  EXPECT_EQ(phases_.back(), ScrollPhase::idle);
  EXPECT_NE(std::find(phases_.begin(), phases_.end(), ScrollPhase::decelerating), phases_.end());
  const double rest = scroll_->offset();
  windows_->runFor(0.2);
  EXPECT_EQ(scroll_->offset(), rest);
}

}  // namespace
}  // namespace ui::backends
