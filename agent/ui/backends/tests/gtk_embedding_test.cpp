// Widgets of GTK's own over a window's views: a view places one through the window's
// embedding, it shows at the view's frame, clicks on it reach the views below when it lets
// them through (and not when it takes them), and it goes when the view takes it out.

#include "agent/ui/backends/gtk_embedding.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"

namespace ui::backends {
namespace {

using xtest::Person;

// A widget with a window of its own, painted red, as a web view would be.
struct RedPatch {
  GtkWidget* widget;
  int presses = 0;
  RedPatch() : widget(gtk_event_box_new()) {
    g_object_ref_sink(widget);
    gtk_widget_set_app_paintable(widget, TRUE);
    g_signal_connect(widget, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
                       cairo_set_source_rgb(cr, 1, 0, 0);
                       cairo_paint(cr);
                       return TRUE;
                     }),
                     nullptr);
    g_signal_connect(widget, "button-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventButton*, gpointer data) {
                       ++static_cast<RedPatch*>(data)->presses;
                       return TRUE;
                     }),
                     this);
  }
  ~RedPatch() {
    g_signal_handlers_disconnect_by_data(widget, this);
    g_object_unref(widget);
  }
};

// A view that keeps the patch over its own frame while `shown` holds (the windows' views
// pass over it, as it draws nothing of theirs).
struct Patch {
  GtkWidget* widget;
  bool shown;
  GtkEmbedding::Clicks clicks;
  View body(Context& ctx) const {
    auto* layer = ctx.environment().get<GtkEmbeddingKey>();
    return GeometryReader(
        [layer, w = widget, shown = shown, clicks = clicks](const GeometryProxy& proxy) {
          if (layer != nullptr) {
            if (shown)
              layer->place(w, proxy.frameInRoot, clicks);
            else
              layer->remove(w);
          }
          return EmptyView();
        });
  }
};

class GtkEmbeddingTest : public xtest::GtkHostTest {
 protected:
  // GTK's widgets need the display the host opens.
  void SetUp() override {
    GtkHostTest::SetUp();
    if (!IsSkipped()) patch_ = std::make_unique<RedPatch>();
  }
  void TearDown() override {
    patch_.reset();
    GtkHostTest::TearDown();
  }
  // A button filling a 200 by 200 window, with the patch over its middle.
  WindowId open(int& taps, bool shown, GtkEmbedding::Clicks clicks) {
    return windows_->open(
        ZStack({Button(Text("Behind").frame(200, 200), [&taps] { ++taps; }),
                View(Patch{patch_->widget, shown, clicks}).frame(100, 80).allowsHitTesting(false)}),
        {.title = "embedded", .size = {200, 200}});
  }
  bool red(WindowId id, int x, int y) {
    return windows_->capture(id).pixel(x, y).hex() == "#FF0000";
  }
  std::unique_ptr<RedPatch> patch_;
};

TEST_F(GtkEmbeddingTest, AWidgetShowsAtItsViewsFrameAndClicksPassThroughToTheViewsBelow) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int taps = 0;
  const WindowId id = open(taps, true, GtkEmbedding::Clicks::passThrough);
  waitUntilShown();
  pumpUntil([&] { return red(id, 100, 100); });
  // The patch covers 50…150 across and 60…140 down, no more.
  EXPECT_TRUE(red(id, 51, 61));
  EXPECT_TRUE(red(id, 148, 138));
  EXPECT_FALSE(red(id, 48, 100));
  EXPECT_FALSE(red(id, 100, 142));

  const Rect at = windows_->frame(id);
  person.click({at.x + 100, at.y + 100});
  pumpUntil([&] { return taps > 0; });
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(patch_->presses, 0);
}

TEST_F(GtkEmbeddingTest, AWidgetThatTakesClicksKeepsThemFromTheViewsBelow) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int taps = 0;
  const WindowId id = open(taps, true, GtkEmbedding::Clicks::taken);
  waitUntilShown();
  pumpUntil([&] { return red(id, 100, 100); });
  const Rect at = windows_->frame(id);
  person.click({at.x + 100, at.y + 100});
  pumpUntil([&] { return patch_->presses > 0; });
  EXPECT_EQ(patch_->presses, 1);
  windows_->runFor(0.1);
  EXPECT_EQ(taps, 0);
  // Outside the patch the button still takes clicks.
  person.click({at.x + 20, at.y + 20});
  pumpUntil([&] { return taps > 0; });
  EXPECT_EQ(taps, 1);
}

TEST_F(GtkEmbeddingTest, AWidgetTakenOutLeavesTheWindowAndOutlivesIt) {
  int taps = 0;
  const WindowId id = open(taps, true, GtkEmbedding::Clicks::passThrough);
  waitUntilShown();
  pumpUntil([&] { return red(id, 100, 100); });
  ASSERT_TRUE(red(id, 100, 100));
  windows_->views(id)->setRoot(
      ZStack({Button(Text("Behind").frame(200, 200), [] {}),
              View(Patch{patch_->widget, false, {}}).frame(100, 80).allowsHitTesting(false)}));
  pumpUntil([&] { return !red(id, 100, 100); });
  EXPECT_FALSE(red(id, 100, 100));
  EXPECT_EQ(gtk_widget_get_parent(patch_->widget), nullptr);

  // Shown again, then the window closes under it: the widget is taken out, not destroyed.
  windows_->views(id)->setRoot(
      ZStack({Button(Text("Behind").frame(200, 200), [] {}),
              View(Patch{patch_->widget, true, {}}).frame(100, 80).allowsHitTesting(false)}));
  pumpUntil([&] { return red(id, 100, 100); });
  ASSERT_NE(gtk_widget_get_parent(patch_->widget), nullptr);
  windows_->close(id);
  windows_->runFor(0.1);
  EXPECT_EQ(gtk_widget_get_parent(patch_->widget), nullptr);
  EXPECT_TRUE(GTK_IS_WIDGET(patch_->widget));
}

}  // namespace
}  // namespace ui::backends
