// The press-and-hold bar in a real window on a private X server: a key and the pointer held
// as a person holds them, through the server's test extension.

#include <gtest/gtest.h>

#include "agent/screens/challenge_page/wide_hold_bar.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using ui::backends::xtest::Person;

constexpr double kWindowHoldSeconds = 0.8;

class WideHoldBarWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  int done = 0;

  // Opens the bar alone in a 400 × 120 window and gives the window's frame.
  ui::Rect show() {
    id_ = windows_->open(ui::View(MVWideHoldBar{.title = "Hold to log",
                                                .holdingTitle = "Keep holding",
                                                .actionLabel = "Log the urge",
                                                .tone = MVWideHoldBar::Tone::urge,
                                                .duration = kWindowHoldSeconds,
                                                .onDone = [this] { ++done; }})
                             .padding(10),
                         {.title = "hold", .size = {400, 120}});
    waitUntilShown();
    return windows_->frame(id_);
  }
  // Gives the window the keyboard (a click on its margin, beside the bar) and the bar focus.
  void focusBar(Person& person, ui::Rect at) {
    person.click({at.x + 3, at.y + 3});
    pumpUntil(
        [&] { return windows_->views(id_)->environment().scenePhase == ui::ScenePhase::active; });
    person.key(XK_Tab);
    windows_->runFor(0.2);
  }
  void hold(double seconds) { windows_->runFor(seconds); }
  ui::WindowId id_ = 0;
};

TEST_F(WideHoldBarWindowTest, SpaceHeldPastTheDurationCompletesOnceAndAShortHoldNever) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::Rect at = show();
  focusBar(person, at);
  person.keyDown(XK_space);
  pumpUntil([&] { return done > 0; }, kWindowHoldSeconds + 5);
  hold(0.1);
  person.keyUp(XK_space);
  hold(0.2);
  EXPECT_EQ(done, 1);  // the key's repeats while held start nothing more
  hold(2.2);           // past the reset
  person.keyDown(XK_space);
  hold(0.1);
  person.keyUp(XK_space);
  hold(kWindowHoldSeconds + 0.5);
  EXPECT_EQ(done, 1);
}

TEST_F(WideHoldBarWindowTest, APointerHoldCompletesAndOneMovedOverFortyPointsIsARelease) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::Rect at = show();
  const ui::Point middle{at.x + 200, at.y + 40};
  person.moveTo(middle);
  person.press(1);
  hold(0.2);
  person.moveTo({middle.x + 60, middle.y});
  hold(kWindowHoldSeconds + 0.3);
  person.release(1);
  hold(0.2);
  EXPECT_EQ(done, 0);

  person.moveTo(middle);
  person.press(1);
  pumpUntil([&] { return done > 0; }, kWindowHoldSeconds + 5);
  person.release(1);
  hold(0.2);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace MarvaneChallengePage
