// Pictures of a real X server's screen with windows of "ours" left out: what they cover shows
// through, as the user would see it without them.

#include "platform/desktop/x11_capture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/capture_thumbnail.hpp"
#include "platform/desktop/tests/x11_test_desktop.hpp"

namespace platform::desktop::xtest {
namespace {

constexpr unsigned long kRed = 0xD02020, kGreen = 0x20C040, kBlue = 0x2040D0;

// The pixel of a picture at a point of the screen, as 0xRRGGBB.
unsigned long pixelAt(const ScreenPicture& picture, std::int32_t x, std::int32_t y) {
  const Image& image = picture.image;
  const std::size_t at = image.stride() * static_cast<std::size_t>(y - picture.screen.frame.y) +
                         4 * static_cast<std::size_t>(x - picture.screen.frame.x);
  return (static_cast<unsigned long>(image.bgra[at + 2]) << 16) |
         (static_cast<unsigned long>(image.bgra[at + 1]) << 8) | image.bgra[at];
}

// The capturer opens before any window of the test: from then on the windows' own pictures are
// kept.
class X11CaptureTest : public X11BackendTest<X11ScreenCapture> {
 protected:
  ScreenPicture captureOne(const CaptureRequest& request) {
    auto pictures = backend_->capture(request);
    EXPECT_TRUE(pictures) << (pictures ? "" : pictures.error().message);
    if (!pictures || pictures->size() != 1) return {};
    return pictures->front();
  }

  // A window's content reaches the server's pictures a little after it shows: captures
  // until the pixel at (x, y) is `colour`, for at most the test desktop's patience, and gives
  // the last picture (which a failed wait leaves for the expectations to show).
  ScreenPicture captureShowing(const CaptureRequest& request, std::int32_t x, std::int32_t y,
                               unsigned long colour) {
    ScreenPicture picture;
    eventually([&] {
      picture = captureOne(request);
      return picture.image.width > 0 && pixelAt(picture, x, y) == colour;
    });
    return picture;
  }
};

TEST_F(X11CaptureTest, OurWindowsAreLeftOutAndWhatTheyCoverShowsThrough) {
  const Window client =
      app_->open({.place = {100, 100, 300, 200}, .title = "client", .colour = kRed});
  const Window cover =
      app_->open({.place = {180, 150, 160, 120}, .title = "cover", .colour = kGreen});
  const Window other =
      app_->open({.place = {500, 300, 120, 100}, .title = "other", .colour = kBlue});
  // A window manager may keep a new window that did not take the focus below the one that
  // has it: bring the cover to the front as a pager would, and wait until it is.
  ASSERT_TRUE(app_->bringToFront(cover));
  // The probe is the middle of where the cover lies over the client, read once the window
  // manager has them where they were asked to be.
  Rect covered;
  ASSERT_TRUE(eventually([&] {
    const Rect a = app_->onScreen(cover), b = app_->onScreen(client);
    const std::int32_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const std::int32_t x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    covered = {x0, y0, x1 - x0, y1 - y0};
    return covered.width >= 20 && covered.height >= 20;
  })) << "the cover never lay over the client: cover "
      << app_->onScreen(cover).x << "," << app_->onScreen(cover).y << " client "
      << app_->onScreen(client).x << "," << app_->onScreen(client).y << " "
      << app_->onScreen(client).width << "x" << app_->onScreen(client).height;
  const std::int32_t cx = covered.x + covered.width / 2, cy = covered.y + covered.height / 2;
  const Rect elsewhere = app_->onScreen(other);

  const ScreenPicture seen = captureShowing({}, cx, cy, kGreen);
  ASSERT_EQ(seen.image.width, 640);
  ASSERT_EQ(seen.image.height, 480);
  EXPECT_EQ(pixelAt(seen, cx, cy), kGreen) << "the cover is on the screen";

  const ScreenPicture judged =
      captureShowing({.leaveOut = {static_cast<WindowId>(cover)}}, cx, cy, kRed);
  EXPECT_EQ(pixelAt(judged, cx, cy), kRed) << "the client under the cover";
  EXPECT_EQ(pixelAt(judged, elsewhere.x + 5, elsewhere.y + 5), kBlue);
  EXPECT_EQ(pixelAt(judged, 635, 475), 0u) << "no window: the desktop's black";
  EXPECT_EQ(judged.image.bgra[3], 255);
}

// A picture on the root window itself, never named a wallpaper, shows where no window stands.
TEST_F(X11CaptureTest, TheRootWindowsOwnPixelsAreInThePicture) {
  Display* display = app_->display();
  const Window root = DefaultRootWindow(display);
  XSetWindowBackground(display, root, kRed);
  XClearWindow(display, root);
  XSync(display, False);
  const Window blue = app_->open({.place = {0, 0, 200, 150}, .title = "blue", .colour = kBlue});
  const Rect area = app_->onScreen(blue);
  const ScreenPicture picture = captureShowing({}, 600, 440, kRed);
  EXPECT_EQ(pixelAt(picture, 600, 440), kRed) << "the root's own red";
  EXPECT_EQ(pixelAt(captureShowing({}, area.x + 20, area.y + 20, kBlue), area.x + 20, area.y + 20),
            kBlue)
      << "a window over it";
  XSetWindowBackground(display, root, BlackPixel(display, DefaultScreen(display)));
  XClearWindow(display, root);
  XSync(display, False);
}

TEST_F(X11CaptureTest, AWindowCoveredSinceItAppearedStillShowsItsOwnContent) {
  const Window cover = app_->open({.place = {0, 0, 640, 480}, .title = "cover", .colour = kGreen});
  const Window under =
      app_->open({.place = {200, 200, 100, 100}, .title = "under", .colour = kBlue});
  XLowerWindow(app_->display(), app_->frameOf(under));
  XSync(app_->display(), False);
  // The window manager may still raise the new window after it placed it: wait until the
  // cover is the front window again.
  ASSERT_TRUE(app_->bringToFront(cover));
  const Rect area = app_->onScreen(under);

  EXPECT_EQ(pixelAt(captureShowing({}, area.x + 50, area.y + 50, kGreen), area.x + 50, area.y + 50),
            kGreen);
  const CaptureRequest without{.leaveOut = {static_cast<WindowId>(cover)}};
  EXPECT_EQ(
      pixelAt(captureShowing(without, area.x + 50, area.y + 50, kBlue), area.x + 50, area.y + 50),
      kBlue);
}

TEST_F(X11CaptureTest, EachScreenGetsItsOwnPictureAndAGreyPrint) {
  const Window white =
      app_->open({.place = {0, 0, 400, 300}, .title = "white", .colour = 0xFFFFFF});
  const Rect area = app_->onScreen(white);
  const ScreenPicture picture =
      captureShowing({}, area.x + area.width / 2, area.y + area.height / 2, 0xFFFFFF);
  const auto print = greyThumbnail(picture.image, 32);
  ASSERT_EQ(print.size(), 1024u);
  // A cell of 20 × 15 pixels in the middle of the white window, and the last one.
  const auto cell = [](std::int32_t x, std::int32_t y) {
    return (y * 32 / 480) * 32 + x * 32 / 640;
  };
  EXPECT_EQ(print[cell(area.x + area.width / 2, area.y + area.height / 2)], 255);
  EXPECT_EQ(print[1023], 0) << "the black desktop";
}

}  // namespace
}  // namespace platform::desktop::xtest
