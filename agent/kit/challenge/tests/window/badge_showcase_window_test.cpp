// The badge showcase in a real window on a private X server: a person's drag turns the badge in
// depth, and the window shows it turned: the perspective warp drawn into the window's pixels,
// not only listed.

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "agent/kit/challenge/badge_showcase.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;
using ui::backends::xtest::screenImage;

class BadgeShowcaseWindowTest : public GtkHostTest {};

bool awayFrom(const ui::RGBA& a, const ui::RGBA& b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 0.1;
}

// How many pixels of the window on the screen differ from `picture` (of the window's size).
int differing(const ui::backends::RenderedImage& screen, const ui::Rect& window,
              const ui::backends::RenderedImage& picture) {
  const int x0 = static_cast<int>(window.x), y0 = static_cast<int>(window.y);
  int count = 0;
  for (int y = 0; y < picture.height() && y0 + y < screen.height(); ++y)
    for (int x = 0; x < picture.width() && x0 + x < screen.width(); ++x)
      count += awayFrom(screen.pixel(x0 + x, y0 + y), picture.pixel(x, y)) ? 1 : 0;
  return count;
}

// The drag's turn across in perspective: a group whose map weighs points by their x.
bool turnedAcross(const ui::DisplayList& list) {
  for (const auto& item : list)
    if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->projection)
      if (std::abs(g->projection->m[6]) > 1e-4) return true;
  return false;
}

// Swaying, the showcase draws every frame. A drag of half its width to the right turns it 24
// degrees across, and the window shows it so: its pixels are the frame's display list drawn with
// its warp, not the same list drawn flat (where only the medal's light and shadow would move).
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
  const ui::backends::RenderedImage screen = screenImage(server_->display());
  ui::DisplayList list = windows_->views(id)->displayList();
  person.release(1);
  windows_->runFor(0.1);
  ASSERT_TRUE(turnedAcross(list));

  const ui::RGBA ground = screen.pixel(static_cast<int>(at.x) + 2, static_cast<int>(at.y) + 2);
  const ui::backends::RenderOptions shown{.size = at.size(), .scale = 1, .background = ground};
  const int fromWarped = differing(screen, at, renderer_->render(list, shown));
  for (auto& item : list)
    if (auto* g = std::get_if<ui::BeginGroup>(&item.content)) g->projection.reset();
  const int fromFlat = differing(screen, at, renderer_->render(list, shown));
  EXPECT_GT(fromFlat, 2000);
  EXPECT_LT(fromWarped * 4, fromFlat) << fromWarped;
}

}  // namespace
}  // namespace MarvaneDesign
