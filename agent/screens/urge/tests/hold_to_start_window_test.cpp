// The hold to start in a real window: a private Xvfb, the GTK window host on the real clocks,
// and a button held through the X server's test extension for 1.7 seconds, let go after one,
// or dragged 61 points away while held.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/screens/urge/hold_to_start.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"

namespace MarvaneUrge {
namespace {

// A person's primary button, held and let go, and the pointer moved while it is held.
class Holder {
 public:
  explicit Holder(const std::string& display) : d_(XOpenDisplay(display.c_str())) {}
  ~Holder() {
    if (d_) XCloseDisplay(d_);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  bool ready() const { return d_ != nullptr; }
  void moveTo(ui::Point at) {
    XTestFakeMotionEvent(d_, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
    XFlush(d_);
  }
  void press() { button(true); }
  void release() { button(false); }

 private:
  void button(bool down) {
    XTestFakeButtonEvent(d_, 1, down ? True : False, 0);
    XFlush(d_);
  }
  Display* d_;
};

class HoldToStartWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  // Opens the control in a window and puts the pointer on its centre.
  ui::Point show(Holder& person) {
    if (open_) windows_->close(*open_);
    const ui::WindowId id = windows_->open(MVHoldToStart{.size = 220,
                                                         .label = "Hold to start",
                                                         .holdingLabel = "Keep holding",
                                                         .startingLabel = "Starting",
                                                         .actionLabel = "Start the timer",
                                                         .onDone = [this] { ++done_; }},
                                           {.title = "hold", .size = {300, 300}});
    open_ = id;
    waitUntilShown();
    const ui::Rect at = windows_->frame(id);
    const ui::Point centre{at.x + 150, at.y + 150};
    person.moveTo(centre);
    windows_->runFor(0.1);
    return centre;
  }
  int done_ = 0;
  std::optional<ui::WindowId> open_;
};

TEST_F(HoldToStartWindowTest, HeldOneAndAHalfSecondsItStartsOnce) {
  Holder person(server_->display());
  ASSERT_TRUE(person.ready());
  show(person);
  person.press();
  windows_->runFor(1.9);
  EXPECT_EQ(done_, 1);
  person.release();
  windows_->runFor(0.2);
  EXPECT_EQ(done_, 1);
}

TEST_F(HoldToStartWindowTest, LetGoAfterOneSecondOrDraggedSixtyOnePointsItDoesNotStart) {
  for (const bool drift : {false, true}) {
    SCOPED_TRACE(drift);
    Holder person(server_->display());
    ASSERT_TRUE(person.ready());
    const ui::Point centre = show(person);
    person.press();
    windows_->runFor(drift ? 0.4 : 1.0);
    if (drift) {
      person.moveTo({centre.x + 61, centre.y});
      windows_->runFor(1.6);
    }
    person.release();
    windows_->runFor(0.8);
    EXPECT_EQ(done_, 0);
    EXPECT_EQ(haptics_.played.size(), 1u);  // the selection as the hold began, no success
    haptics_.played.clear();
  }
}

}  // namespace
}  // namespace MarvaneUrge
