/*
 * Runs the capturer over two fake screens and a fake window list, and checks what one capture
 * reports per screen: windows, owners, frames, print, or an error. Each test scripts the fakes
 * first, then calls capture with the ids of the shield's own windows and reads the result. The
 * fixture is built anew for every test, so nothing set in the fakes carries over.
 */
#include "agent/services/shield/shield_capture.hpp"

#include <gtest/gtest.h>

#include "platform/desktop/testing/fake_screen_capture.hpp"
#include "platform/desktop/testing/fake_windows.hpp"

namespace MacAIShield {
namespace {

namespace desktop = platform::desktop;

// The defaults pass every listing rule, so a test spoils one property and a missing id points to
// it.
desktop::WindowInfo listedWindow(std::uint32_t id, desktop::Rect frame, std::int32_t pid = 10) {
  return {id,
          desktop::WindowOwner{pid, desktop::WindowOwner::Source::server},
          "t",
          "c",
          "i",
          frame,
          desktop::WindowLayer::normal,
          1.0,
          true};
}

class ShieldCaptureTest : public ::testing::Test {
 protected:
  ShieldCaptureTest() {
    // Two screens side by side; the second's picture is twice as wide as its frame.
    pictures.setPictures({{left, desktop::solidImage(800, 600, 10, 10, 10)},
                          {right, desktop::solidImage(1600, 1200, 10, 10, 10)}});
  }

  const desktop::Screen left{1, "left", {0, 0, 800, 600}, {0, 0, 800, 600}, true};
  const desktop::Screen right{2, "right", {800, 0, 800, 600}, {800, 0, 800, 600}, false};
  desktop::FakeScreenCapture pictures;
  desktop::FakeWindows windows;
  std::set<desktop::WindowId> own = {90};
  // Takes both fakes, so they must be declared above it. Pid 66 plays the system process.
  ShieldCapturer capturer{
      pictures, windows, {.isSystemProcess = [](std::int32_t pid) { return pid == 66; }}};
};

TEST_F(ShieldCaptureTest, WhichWindowsAreListed) {
  auto faint = listedWindow(3, {10, 10, 300, 300});
  faint.alpha = 0.05;
  auto dock = listedWindow(4, {10, 10, 300, 300});
  dock.layer = desktop::WindowLayer::dock;
  auto hidden = listedWindow(5, {10, 10, 300, 300});
  hidden.onScreen = false;
  auto unowned = listedWindow(8, {10, 10, 300, 300});
  unowned.owner.reset();
  // Placed past the window manager: in no window list, on the screen all the same.
  auto overlay = listedWindow(9, {10, 10, 300, 300});
  overlay.unmanaged = true;
  // Sizes probe the lower limit: id 2, one unit wide, is dropped, while id 7 at 2 by 2 stays. Ids
  // 6 and 90 go for their owner and for being the shield's own.
  windows.setWindows({listedWindow(1, {10, 10, 300, 300}), listedWindow(2, {10, 10, 1, 300}), faint,
                      dock, hidden, listedWindow(6, {10, 10, 300, 300}, 66),
                      listedWindow(90, {0, 0, 800, 600}), listedWindow(7, {10, 10, 2, 2}), unowned,
                      overlay});
  // Without a compositor a window's opacity does not show: the faint one is drawn opaque.
  for (const bool compositing : {true, false}) {
    windows.setCompositing(compositing);
    const auto screens = capturer.capture(own);
    ASSERT_TRUE(screens);
    std::vector<std::uint32_t> ids;
    for (const ShieldWindow& window : (*screens)[0].windows) ids.push_back(window.id);
    EXPECT_EQ(ids, compositing ? (std::vector<std::uint32_t>{1, 4, 7, 8, 9})
                               : (std::vector<std::uint32_t>{1, 3, 4, 7, 8, 9}));
  }
  // A window without an owner is still listed, but gets no entry in the owners map, so look there
  // before using at.
  const auto screens = capturer.capture(own);
  ASSERT_TRUE(screens);
  EXPECT_EQ((*screens)[0].owners.at(1), 10);
  EXPECT_FALSE((*screens)[0].owners.contains(8));
  // The own windows are left out of the pictures by their ids.
  EXPECT_EQ(pictures.requests().back().leaveOut, own);
}

TEST_F(ShieldCaptureTest, AWindowAcrossTwoScreensIsListedOnBothInEachPicturesPixels) {
  windows.setWindows({listedWindow(1, {700, -50, 200, 300})});
  const auto screens = capturer.capture(own);
  ASSERT_TRUE(screens);
  ASSERT_EQ(screens->size(), 2u);
  EXPECT_EQ((*screens)[0].windows[0].frame, (ShieldRect{700, -50, 200, 300}));
  // The right picture has two pixels per unit: x is (700 - 800) * 2 = -200, y is -50 * 2 = -100,
  // and the size doubles. Frames are not clipped to the picture, so negative origins are normal.
  EXPECT_EQ((*screens)[1].windows[0].frame, (ShieldRect{-200, -100, 400, 600}));
  EXPECT_EQ((*screens)[1].globalFrames.at(1), (desktop::Rect{700, -50, 200, 300}));
  ASSERT_TRUE((*screens)[0].print);
  EXPECT_EQ((*screens)[0].print->levels[0], 10);
}

TEST_F(ShieldCaptureTest, Failures) {
  pictures.fail({desktop::CaptureFailure::Kind::nothingToCapture, ""});
  // Having nothing to capture keeps its own error; other kinds are wrapped in failed, with kind
  // and detail joined by a space.
  EXPECT_EQ(capturer.capture(own).error().text(), "nothingToCapture");
  pictures.fail({desktop::CaptureFailure::Kind::unavailable, "no Composite"});
  EXPECT_EQ(capturer.capture(own).error().text(), "failed(\"unavailable no Composite\")");
}

}  // namespace
}  // namespace MacAIShield
