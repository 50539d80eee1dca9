// The darkroom in a real window: a drag made by the X server's test extension moves the
// picture by window sides, and Ctrl with the wheel zooms it about the pointer, each step
// clamped as the geometry says.

#include <gtest/gtest.h>

#include <string>

#include "agent/screens/profile/crop_darkroom.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneProfile {
namespace {

// Made by the X server's test extension, below the tests: Xlib's macros would clash with the
// names of the files built beside this one.
void dragAcross(const std::string& display, ui::Point from, ui::Point to);
// Holds Ctrl and turns the wheel `steps` notches away from the user (up), at `at`.
void ctrlWheelUp(const std::string& display, ui::Point at, int steps);

class DarkroomWindowTest : public ui::backends::xtest::GtkHostTest {
 protected:
  Placement placement{.zoom = 3, .x = 0, .y = 0, .turns = 0};
  ui::Rect open() {
    auto picture = std::make_shared<MarvaneMedia::Bitmap>();
    picture->width = picture->height = 64;
    picture->bytesPerRow = 256;
    picture->pixels.assign(256 * 64, 180);
    const ui::Binding<Placement> bound([this] { return placement; },
                                       [this](Placement p) { placement = p; });
    const ui::WindowId id = windows_->open(
        MVCropDarkroom{.image = picture, .circle = 200, .hint = "Drag", .placement = bound},
        {.title = "darkroom", .size = {300, 300}});
    waitUntilShown();
    return windows_->frame(id);
  }
};

TEST_F(DarkroomWindowTest, ADragMovesThePictureByWindowSides) {
  const ui::Rect at = open();
  dragAcross(server_->display(), {at.x + 150, at.y + 150}, {at.x + 190, at.y + 130});
  pumpUntil([&] { return placement.x > 0.19; });
  EXPECT_NEAR(placement.x, 0.2, 0.011);  // 40 points of a 200-point window
  EXPECT_NEAR(placement.y, -0.1, 0.011);
  EXPECT_EQ(placement.zoom, 3);
}

TEST_F(DarkroomWindowTest, CtrlWithTheWheelZoomsAboutThePointer) {
  placement = {.zoom = 1, .x = 0, .y = 0, .turns = 0};
  const ui::Rect at = open();
  ctrlWheelUp(server_->display(), {at.x + 150, at.y + 150}, 3);
  pumpUntil([&] { return placement.zoom > 1.3; });
  EXPECT_NEAR(placement.zoom, 1.1 * 1.1 * 1.1, 1e-6);
  EXPECT_NEAR(placement.x, 0, 1e-9);  // about the middle the centre stays put
}

}  // namespace
}  // namespace MarvaneProfile

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace MarvaneProfile {
namespace {

void dragAcross(const std::string& display, ui::Point from, ui::Point to) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return;
  XTestFakeMotionEvent(d, 0, static_cast<int>(from.x), static_cast<int>(from.y), 0);
  XTestFakeButtonEvent(d, 1, True, 0);
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    const double k = static_cast<double>(i) / kSteps;
    XTestFakeMotionEvent(d, 0, static_cast<int>(from.x + (to.x - from.x) * k),
                         static_cast<int>(from.y + (to.y - from.y) * k), 10);
  }
  XTestFakeButtonEvent(d, 1, False, 10);
  XFlush(d);
  XCloseDisplay(d);
}

void ctrlWheelUp(const std::string& display, ui::Point at, int steps) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return;
  XTestFakeMotionEvent(d, 0, static_cast<int>(at.x), static_cast<int>(at.y), 0);
  const unsigned ctrl = XKeysymToKeycode(d, XK_Control_L);
  XTestFakeKeyEvent(d, ctrl, True, 0);
  for (int i = 0; i < steps; ++i) {
    XTestFakeButtonEvent(d, 4, True, 10);
    XTestFakeButtonEvent(d, 4, False, 10);
  }
  XTestFakeKeyEvent(d, ctrl, False, 10);
  XFlush(d);
  XCloseDisplay(d);
}

}  // namespace
}  // namespace MarvaneProfile

#undef Status
#undef Bool
#undef None
#undef True
#undef False
#undef Success
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef Always
