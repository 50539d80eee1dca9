// Keys typed into a window of a real X server: they reach it only while it is the active window.

#include "platform/desktop/x11_input.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/desktop/tests/x11_test_desktop.hpp"

namespace platform::desktop::xtest {
namespace {

const KeyChord kCloseTab{.modifiers = {KeyChord::Modifier::control}, .key = "w"};

class X11KeyInputTest : public X11BackendTest<X11KeyInput> {
 protected:
  void activate(Window w) {
    ASSERT_TRUE(app_->bringToFront(w));
    // The window manager gives the focus right after it names the window active.
    ASSERT_TRUE(eventually([&] {
      Window focus = 0;
      int revert = 0;
      XGetInputFocus(app_->display(), &focus, &revert);
      return focus == w;
    }));
  }
};

TEST_F(X11KeyInputTest, TheKeyReachesTheWindowOnlyWhileItIsActive) {
  const Window browser = app_->open({.title = "browser"});
  const Window other = app_->open({.title = "other"});
  const auto target = static_cast<WindowId>(browser);

  activate(other);
  EXPECT_EQ(backend_->sendTo(target, kCloseTab), KeySendOutcome::notActive);

  activate(browser);
  EXPECT_EQ(backend_->sendTo(target, kCloseTab), KeySendOutcome::sent);
  std::vector<std::pair<KeySym, unsigned>> pressed;
  ASSERT_TRUE(eventually([&] {
    return !(pressed = app_->keysPressed(browser)).empty() && pressed.back().first == XK_w;
  }));
  // The control key's own press comes first; the W comes with control held.
  EXPECT_EQ(pressed.back().second & ControlMask, static_cast<unsigned>(ControlMask));
  EXPECT_EQ(pressed.size(), 2u);
  EXPECT_TRUE(app_->keysPressed(other).empty()) << "nothing went to the other window";
}

TEST_F(X11KeyInputTest, AKeyTheKeyboardCannotMakeIsRefused) {
  const Window w = app_->open({.title = "w"});
  activate(w);
  EXPECT_EQ(backend_->sendTo(static_cast<WindowId>(w), {.modifiers = {}, .key = "NoSuchKeyName"}),
            KeySendOutcome::unknownKey);
  EXPECT_EQ(backend_->sendTo(0x7FFFFFF, kCloseTab), KeySendOutcome::notActive);
}

}  // namespace
}  // namespace platform::desktop::xtest
