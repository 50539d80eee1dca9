// Idle time and the screen saver of a real X server.

#include "platform/desktop/x11_idle.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/desktop/tests/x11_test_desktop.hpp"

namespace platform::desktop::xtest {
namespace {

class X11IdleTest : public X11BackendTest<X11Idle> {
 protected:
  // Kept by the fixture, which stops the back end before it goes, so that a change delivered
  // while a failed check ends the test early finds it still there.
  Received<ScreenSaverState> changes_;
};

TEST_F(X11IdleTest, IdleTimeGrowsUntilInputResetsIt) {
  // Input now, then none for a while.
  app_->typeKey(XK_Shift_L);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  const auto before = backend_->idleSeconds();
  ASSERT_TRUE(before);
  EXPECT_GE(*before, 1.0);

  app_->typeKey(XK_Shift_L);
  const auto after = backend_->idleSeconds();
  ASSERT_TRUE(after);
  EXPECT_LT(*after, *before);
}

TEST_F(X11IdleTest, TheScreenSaverComingAndGoingIsReported) {
  ASSERT_TRUE(backend_->start(queue_, [this](ScreenSaverState state) { changes_.add(state); }));
  EXPECT_EQ(backend_->screenSaver(), ScreenSaverState::off);

  // A loaded server may pass over a forced change it is busy with: it is asked again every
  // half second until the notice comes.
  const auto force = [&](int mode, std::size_t notices) {
    return eventually([&, next = std::chrono::steady_clock::now()]() mutable {
      if (changes_.all().size() >= notices) return true;
      if (std::chrono::steady_clock::now() >= next) {
        XForceScreenSaver(app_->display(), mode);
        XSync(app_->display(), False);
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
      }
      return false;
    });
  };
  ASSERT_TRUE(force(ScreenSaverActive, 1));
  EXPECT_EQ(backend_->screenSaver(), ScreenSaverState::on);

  ASSERT_TRUE(force(ScreenSaverReset, 2));
  EXPECT_EQ(changes_.all(),
            (std::vector<ScreenSaverState>{ScreenSaverState::on, ScreenSaverState::off}));

  backend_->stop();
  XForceScreenSaver(app_->display(), ScreenSaverActive);
  XSync(app_->display(), False);
  queue_.sync([] {});
  XForceScreenSaver(app_->display(), ScreenSaverReset);
  XSync(app_->display(), False);
  EXPECT_EQ(changes_.all().size(), 2u) << "nothing after stop";
}

}  // namespace
}  // namespace platform::desktop::xtest
