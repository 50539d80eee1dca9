// A display of two pixels a point (GDK_SCALE=2, a HiDPI screen): a window's picture is drawn at
// two pixels a point and fills the window, as at one pixel a point.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "agent/ui/backends/gtk_window_host.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/backends/tests/private_x_server.hpp"
#include "agent/ui/canvas.hpp"

namespace ui::backends {
namespace {

class GtkDisplayScaleTest : public xtest::GtkHostTest {};

// How many of the screen's pixels are `colour` (0xRRGGBB) exactly.
int pixelsOf(const RenderedImage& screen, std::uint32_t colour) {
  cairo_surface_t* s = screen.surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int count = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      std::uint32_t p;
      std::memcpy(&p, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
      count += (p & 0xFFFFFF) == colour;
    }
  return count;
}

TEST_F(GtkDisplayScaleTest, AWindowOnADisplayOfTwoPixelsAPointIsDrawnWhole) {
  // GDK reads the scale as it opens a display, and hosts share a display of the same name:
  // the same server's first screen under a name of its own is opened anew, at two pixels a
  // point.
  setenv("GDK_SCALE", "2", 1);
  GtkWindowHost scaled(server_->display() + ".0",
                       HostOptions{.text = measurer_.get(), .haptics = &haptics_}, *renderer_,
                       &noDesktopSettings_);
  unsetenv("GDK_SCALE");
  // A window of 120 by 80 points, its right half one colour and its left another.
  const WindowId id = scaled.open(Canvas([](GraphicsContext& g, Size size) {
                                    Path left, right;
                                    left.addRect({0, 0, size.width / 2, size.height});
                                    right.addRect({size.width / 2, 0, size.width / 2, size.height});
                                    g.fill(left, Color::hex(0x2F80ED));
                                    g.fill(right, Color::hex(0xEB5757));
                                  }),
                                  {.title = "scaled", .size = {120, 80}});
  for (int i = 0; i < 200 && scaled.framesDrawn() == 0; ++i) scaled.pump(0.05);
  ASSERT_GT(scaled.framesDrawn(), 0u);
  // Each half is 60 by 80 points: 120 by 160 pixels, not a quarter of them in a corner. A
  // loaded server may show the frame a little after it is drawn: looked at for a few seconds.
  int blue = 0, red = 0;
  for (int look = 0; look < 50 && !(blue == 120 * 160 && red == 120 * 160); ++look) {
    scaled.runFor(0.1);
    const RenderedImage screen = xtest::screenImage(server_->display());
    blue = pixelsOf(screen, 0x2F80ED);
    red = pixelsOf(screen, 0xEB5757);
  }
  EXPECT_EQ(blue, 120 * 160);
  EXPECT_EQ(red, 120 * 160);
  scaled.close(id);
}

}  // namespace
}  // namespace ui::backends
