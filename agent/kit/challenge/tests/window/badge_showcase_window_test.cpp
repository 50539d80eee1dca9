// The badge showcase in a real window on a private X server: a person's drag turns the badge in
// depth, and the window shows it turned (the perspective warp drawn into the window's pixels,
// not only listed), narrower across than it stood before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "agent/kit/challenge/badge_showcase.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;
using ui::backends::xtest::screenImage;

class BadgeShowcaseWindowTest : public GtkHostTest {};

bool awayFrom(const ui::RGBA& a, const ui::RGBA& b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 0.06;
}

// The widest row of what the window shows apart from its background (its corner's colour).
int drawnWidth(const ui::backends::RenderedImage& screen, const ui::Rect& window) {
  const int x0 = static_cast<int>(window.x), y0 = static_cast<int>(window.y);
  const int x1 = std::min(screen.width(), static_cast<int>(window.maxX()));
  const int y1 = std::min(screen.height(), static_cast<int>(window.maxY()));
  const ui::RGBA ground = screen.pixel(x0 + 2, y0 + 2);
  int widest = 0;
  for (int y = y0; y < y1; ++y) {
    int left = x1, right = x0 - 1;
    for (int x = x0; x < x1; ++x)
      if (awayFrom(screen.pixel(x, y), ground)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    widest = std::max(widest, right - left + 1);
  }
  return widest;
}

// Swaying, the showcase draws every frame. Its sway turns it across by at most 5 degrees; a drag
// of half its width to the right adds 24 more. Drawn flat, the turned medal would be no narrower:
// its light and its rim's shade slide aside, widening what shows, if anything.
TEST_F(BadgeShowcaseWindowTest, ADragTurnsTheBadgeInTheWindowsPixels) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::WindowId id =
      windows_->open(ui::View(MVBadgeShowcase{.face = MVBadgeTrophy{},
                                              .rarity = MVBadgeRarity::legendary,
                                              .size = 168,
                                              .description = "A trophy"})
                         .padding(40),
                     {.title = "showcase", .size = {260, 320}});
  waitUntilShown();
  windows_->runFor(0.3);
  const ui::Rect at = windows_->frame(id);
  const int before = drawnWidth(screenImage(server_->display()), at);
  ASSERT_GT(before, 120) << "the medal, about its 168 points";

  const ui::Point middle{at.x + at.width / 2, at.y + at.height / 2};
  person.moveTo(middle);
  windows_->runFor(0.05);
  person.press(1);
  for (int step = 1; step <= 6; ++step) {
    person.moveTo({middle.x + 14.0 * step, middle.y});
    windows_->runFor(0.05);
  }
  windows_->runFor(0.3);
  ui::backends::xtest::keepScreenShot(server_->display(), "badge-showcase-turned");
  const int turned = drawnWidth(screenImage(server_->display()), at);
  person.release(1);
  windows_->runFor(0.1);
  EXPECT_LE(turned, before - 4) << before;
  EXPECT_GT(turned, before * 0.7) << before;
}

}  // namespace
}  // namespace MarvaneDesign
