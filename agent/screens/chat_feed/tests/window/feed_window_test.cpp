// The desktop chat feed in a real window on a private X server, used by a person through the
// server's test extension: wheel clicks and a touchpad's smooth scroll, right and Ctrl
// clicks reaching the row menu with their point, and, with a window manager, hover through
// focus loss and iconifying, a resize that keeps the newest row at the bottom, and a close
// that lets the view go.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/screens/chat_feed/chat_feed.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/smooth_scroll.hpp"

// Xlib last: its macros (None, Bool, KeyPress) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#undef KeyPress

namespace MarvaneChatFeed {
namespace {

using ui::backends::xtest::Person;

// Equality covers both the id and the height, so a row that keeps its id but changes height
// compares as a different row.
struct FeedWindowRow {
  std::string id;
  double height;
  friend bool operator==(const FeedWindowRow&, const FeedWindowRow&) = default;
};

// The base class decides whether a window manager runs. It is a template parameter, so its members
// are reached here through this->; the tests below derive from concrete bases and name them
// directly.
template <class Base>
class FeedWindowFixture : public Base {
 protected:
  // 200 rows of 40 to 80 points in a window of 320 by 400.
  ui::WindowId openFeed(ui::Size size = {320, 400}) {
    // Heights repeat as 40, 60, 80, so m199 is 60 tall (199 % 3 is 1). The rows add up to 11980
    // points, far more than the window, so there is room to scroll.
    std::vector<FeedWindowRow> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({"m" + std::to_string(i), 40.0 + (i % 3) * 20});
    // Both callbacks are set before the window opens, so a report made during opening would land
    // in the vectors too. The tests compare whole vectors, and opening must therefore add nothing.
    feed_->onFollowing = [this](bool on) { following_.push_back(on); };
    feed_->onRowMenu = [this](const std::string& id, ui::Point at) {
      menus_.emplace_back(id, at);
      return true;
    };
    const ui::WindowId id = this->windows_->open(
        ui::View(MVChatFeed<FeedWindowRow>{.rows = rows,
                                           .controller = feed_,
                                           .content =
                                               [](const FeedWindowRow& r, double) {
                                                 return ui::Text(r.id)
                                                     .frame(std::nullopt, r.height)
                                                     .frame({.maxWidth = ui::infinity});
                                               },
                                           .measurer = this->measurer_.get()}),
        {.title = "feed", .size = size});
    this->waitUntilShown();
    // Tests take the current offset as the bottom, so the feed has to rest at its newest row
    // before they read it.
    this->pumpUntil([&] { return feed_->distanceFromNewest() == 0 && !view().gliding(); });
    return id;
  }
  // The controller holds the view weakly and the result is dereferenced unchecked, so call this
  // only while the feed's window is open. The locked pointer dies on return; the window keeps the
  // view alive, not this reference.
  MVWideFeedView& view() const {
    return *std::dynamic_pointer_cast<MVWideFeedView>(feed_->view.lock());
  }
  // The feed is the window's root view, so a point in the feed's coordinates serves as a point in
  // the window.
  ui::Point onScreen(ui::WindowId id, ui::Point inWindow) {
    const ui::Rect at = this->windows_->frame(id);
    return {at.x + inWindow.x, at.y + inWindow.y};
  }

  // The fixture shares ownership of the controller, which is why it can still be asked things
  // after its window and view are gone.
  std::shared_ptr<MVChatFeedController> feed_ = std::make_shared<MVChatFeedController>();
  // Each reported change of following, in order, so a repeated report would show up as an extra
  // entry.
  std::vector<bool> following_;
  std::vector<std::pair<std::string, ui::Point>> menus_;
};

using FeedWindowTest = FeedWindowFixture<ui::backends::xtest::GtkHostTest>;
using FeedManagedWindowTest = FeedWindowFixture<ui::backends::xtest::GtkHostWithWindowManagerTest>;

// X reports wheel clicks as buttons, 4 for up and 5 for down.
TEST_F(FeedWindowTest, WheelClicksScrollTheFeedAwayFromItsNewestRowAndBack) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = openFeed();
  const double bottom = view().currentOffset();
  ASSERT_GT(bottom, 0);
  person.moveTo(onScreen(id, {160, 200}));
  person.wheel(4, 3);  // away from the user: towards older rows
  // The wait ends at the target or anywhere past it, and the equality after it catches an
  // overshoot.
  pumpUntil([&] { return view().currentOffset() <= bottom - 3 * ui::kPointsPerWheelStep; });
  EXPECT_EQ(view().currentOffset(), bottom - 3 * ui::kPointsPerWheelStep);
  EXPECT_FALSE(feed_->following);
  // Three clicks leave the bottom only once, so a single false is expected rather than one for
  // each click.
  EXPECT_EQ(following_, std::vector<bool>{false});
  EXPECT_EQ(feed_->strayCells(), 0);
  person.wheel(5, 3);
  pumpUntil([&] { return feed_->following; });
  EXPECT_EQ(view().currentOffset(), view().plan().bottomOffset(view().frame()));
  EXPECT_EQ(following_, (std::vector<bool>{false, true}));
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(FeedWindowTest, ASmoothScrollTracksAndCoastsToRestWithTheRowsBuiltWhereItStops) {
  const ui::WindowId id = openFeed();
  const ui::Rect at = windows_->frame(id);
  Person person(server_->display());
  person.moveTo({at.midX(), at.midY()});
  GdkDevice* pointer = ui::backends::xtest::seatPointer();
  GdkWindow* under = nullptr;
  int x = 0, y = 0;
  // GDK returns null while it knows of no window of its own under the pointer, so this polls until
  // the move has arrived. It also fills x and y with the pointer's place inside that window, which
  // the made-up events need.
  pumpUntil(
      [&] { return (under = gdk_device_get_window_at_position(pointer, &x, &y)) != nullptr; });
  ASSERT_NE(under, nullptr);
  const auto smooth = [&](double dy, bool stop) {
    ui::backends::xtest::putSmoothScroll(under, x, y, dy, stop);
  };
  const double bottom = view().currentOffset();
  // Eight deltas of -0.25 add up to -2 and must move the feed by exactly 80 points, so each event
  // is worth 10. Negative deltas go towards older rows.
  for (int i = 0; i < 8; ++i) {
    smooth(-0.25, false);
    windows_->runFor(0.01);
  }
  pumpUntil([&] { return view().currentOffset() <= bottom - 80; });
  EXPECT_EQ(view().currentOffset(), bottom - 80);
  // The stop event stands for lifted fingers; what moves after it is the coasting.
  smooth(0, true);
  double rest = view().currentOffset();
  // The condition itself runs the window for 0.1 s and compares two samples. Equal samples mean
  // the feed is at rest, and rest then holds the final offset.
  pumpUntil([&] {
    windows_->runFor(0.1);
    const bool still = view().currentOffset() == rest;
    rest = view().currentOffset();
    return still;
  });
  EXPECT_LT(rest, bottom - 80);  // it coasted on
  EXPECT_FALSE(feed_->following);
  EXPECT_EQ(feed_->strayCells(), 0);
  const auto live = view().liveRows();
  ASSERT_FALSE(live.empty());
  // Tops in the plan count from the first row, so the origin is added to compare with an offset.
  // The first live row must start at or above the viewport's top, or there would be a blank strip
  // there.
  EXPECT_LE(view().plan().topAt(*view().plan().place(live.front())) +
                view().plan().origin(view().frame()),
            rest);
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(FeedWindowTest, RightAndCtrlClicksReachTheRowMenuWithTheirPoint) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = openFeed();
  // The newest row is 60 tall, so the points 10 and 20 below its top both fall inside it.
  const auto f = feed_->feedFrame("m199");
  ASSERT_TRUE(f);
  person.click(onScreen(id, {50, f->y + 10}), 3);
  pumpUntil([&] { return menus_.size() == 1; });
  // Waiting for each menu before the next click fixes the order of the entries compared below.
  person.clickWith(XK_Control_L, onScreen(id, {70, f->y + 20}));
  pumpUntil([&] { return menus_.size() == 2; });
  person.click(onScreen(id, {90, f->y + 20}), 1);  // a plain click asks nothing
  // Nothing signals that a menu did not come, so a fixed time is given for an unwanted one to
  // arrive.
  windows_->runFor(0.3);
  ASSERT_EQ(menus_.size(), 2u);
  EXPECT_EQ(menus_[0].first, "m199");
  EXPECT_EQ(menus_[0].second, ui::Point(50, f->y + 10));
  EXPECT_EQ(menus_[1].first, "m199");
  EXPECT_EQ(menus_[1].second, ui::Point(70, f->y + 20));
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(FeedManagedWindowTest, HoverLeavesWithTheFocusAndOnIconifyingAndComesBack) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id = openFeed();
  // The feed's window must be the active one first, since losing that is what clears the hover
  // below.
  windows_->makeKey(id);
  const auto f = feed_->feedFrame("m199");
  ASSERT_TRUE(f);
  person.moveTo(onScreen(id, {100, f->y + 5}));
  pumpUntil([&] { return view().hoveredRow() == "m199"; });
  EXPECT_EQ(view().hoveredRow(), "m199");
  // Another window takes the focus: the feed's window is no longer the active one.
  const ui::WindowId other =
      windows_->open(ui::Text("other"), {.title = "other", .size = {200, 100}});
  windows_->makeKey(other);
  pumpUntil([&] { return !view().hoveredRow(); });
  EXPECT_FALSE(view().hoveredRow());
  windows_->makeKey(id);
  // One point away from the earlier place, so the pointer really moves and hover can be found
  // again.
  person.moveTo(onScreen(id, {101, f->y + 6}));
  pumpUntil([&] { return view().hoveredRow() == "m199"; });
  EXPECT_EQ(view().hoveredRow(), "m199");
  // Iconified: nothing is hovered.
  GtkWindow* shown = nullptr;
  // The list belongs to the caller and is freed below, but the windows in it do not. A title can
  // be null, hence the check before it becomes a string.
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* it = toplevels; it; it = it->next)
    if (const char* title = gtk_window_get_title(GTK_WINDOW(it->data));
        title && std::string(title) == "feed")
      shown = GTK_WINDOW(it->data);
  g_list_free(toplevels);
  ASSERT_NE(shown, nullptr);
  // Iconifying is a request to the window manager, which is why this test uses the managed
  // fixture.
  gtk_window_iconify(shown);
  pumpUntil([&] { return !view().hoveredRow(); });
  EXPECT_FALSE(view().hoveredRow());
  windows_->close(other);
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(FeedManagedWindowTest, AResizeKeepsTheNewestRowAtTheBottomAndACloseLetsTheViewGo) {
  const ui::WindowId id = openFeed();
  const ui::Rect at = windows_->frame(id);
  windows_->setFrame(id, {at.x, at.y, 420, 300});
  // The new size reaches the view some time after setFrame, so width and viewport are awaited
  // before asking whether the feed has settled.
  pumpUntil([&] { return view().width() == 420 && view().frame().viewport == 300; });
  pumpUntil([&] { return !view().gliding() && feed_->distanceFromNewest() == 0; });
  EXPECT_EQ(view().frame().viewport, 300);
  EXPECT_TRUE(feed_->following);
  const auto f = feed_->feedFrame("m199");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->maxY(), 300);
  EXPECT_EQ(feed_->strayCells(), 0);
  windows_->close(id);
  // From here view() must not be called, as it would dereference null. The controller lives on and
  // has to refuse requests instead.
  pumpUntil([&] { return feed_->view.expired(); });
  EXPECT_TRUE(feed_->view.expired());
  EXPECT_FALSE(feed_->showAtFoot("m10"));
}

}  // namespace
}  // namespace MarvaneChatFeed
