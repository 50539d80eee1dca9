// Sprites of shared pictures stamped onto the canvas, and layers whose pixels the renderer
// keeps while they draw the same: the kept pixels must never show a drawing that changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "agent/ui/backends/cairo_renderer.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace ui::backends {
namespace {

DisplayItem spriteDrawing(decltype(DisplayItem::content) content, Transform t = {}) {
  return {std::move(content), t, nullptr};
}

Path square(double x, double y, double side) {
  Path p;
  p.addRect({x, y, side, side});
  return p;
}

// Two pictures of 10 points: a red square filling it, a blue one filling its left half.
std::shared_ptr<const std::vector<Picture>> twoPictures() {
  auto red = std::make_shared<DisplayList>();
  red->push_back(spriteDrawing(FillItem{square(0, 0, 10), RGBA{1, 0, 0, 1}}));
  auto blue = std::make_shared<DisplayList>();
  Path half;
  half.addRect({0, 0, 5, 10});
  blue->push_back(spriteDrawing(FillItem{half, RGBA{0, 0, 1, 1}}));
  return std::make_shared<const std::vector<Picture>>(
      std::vector<Picture>{{red, {10, 10}}, {blue, {10, 10}}});
}

class SpriteRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
  static void TearDownTestSuite() { fonts_.reset(); }
  RenderedImage render(const DisplayList& list, double scale = 1) {
    return renderer_.render(list, {.size = {100, 100}, .scale = scale});
  }
  static inline std::unique_ptr<FontLibrary> fonts_;
  CairoRenderer renderer_{
      *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render")};
};

TEST_F(SpriteRenderTest, EachSpriteStampsItsPictureStretchedToItsRectangle) {
  auto sprites = std::make_shared<const std::vector<Sprite>>(std::vector<Sprite>{
      {10, 10, 10, 10, 0, 1},  // red at its own size
      {40, 10, 20, 20, 1, 1},  // blue, twice as large: its left 10 points
      {70, 70, 10, 10, 0, 0.5f},
      {10, 50, 10, 10, 7, 1},  // no such picture: nothing
  });
  const SpriteItem item{twoPictures(), sprites, Rect{10, 10, 70, 70}};
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const auto image = render({spriteDrawing(item)}, scale);
    const auto at = [&](int x, int y) {
      return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale));
    };
    EXPECT_EQ(at(15, 15).hex(), "#FF0000");
    EXPECT_EQ(at(5, 5).alpha, 0);
    EXPECT_EQ(at(45, 20).hex(), "#0000FF");
    EXPECT_EQ(at(55, 20).alpha, 0);  // the right half of the blue picture is empty
    EXPECT_NEAR(at(75, 75).alpha, 0.5, 0.01);
    EXPECT_EQ(at(15, 55).alpha, 0);
  }
  // Moved with its item's transform.
  const auto moved = render({spriteDrawing(item, Transform::translation(5, 0))});
  EXPECT_EQ(moved.pixel(12, 15).alpha, 0);
  EXPECT_EQ(moved.pixel(17, 15).hex(), "#FF0000");
}

// A picture with round, thin ink, whose edges show any stamp that lands off its place: a disc
// and a ring around it in a 12-point box.
std::shared_ptr<const DisplayList> roundPicture() {
  auto items = std::make_shared<DisplayList>();
  Path disc;
  disc.addEllipse({3, 3, 6, 6});
  items->push_back(spriteDrawing(FillItem{disc, RGBA{0.9, 0.3, 0.1, 1}}));
  Path ring;
  ring.addEllipse({1, 1, 10, 10});
  StrokeStyle thin;
  thin.lineWidth = 0.75;
  items->push_back(spriteDrawing(StrokeItem{ring, RGBA{0.1, 0.5, 0.2, 0.8}, thin}));
  return items;
}

// The largest difference of a channel (0 to 255) between two images of one size.
int largestDifference(const RenderedImage& a, const RenderedImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const RGBA p = a.pixel(x, y), q = b.pixel(x, y);
      for (const auto& [u, v] : {std::pair{p.red * p.alpha, q.red * q.alpha},
                                 {p.green * p.alpha, q.green * q.alpha},
                                 {p.blue * p.alpha, q.blue * q.alpha},
                                 {p.alpha, q.alpha}})
        most = std::max(most, static_cast<int>(std::lround(std::abs(u - v) * 255)));
    }
  return most;
}

// A stamp shows what the picture's own items show drawn in its place: at any start within a
// pixel, stretched, turned, faded, and again on the next frame from the kept raster.
TEST_F(SpriteRenderTest, AStampLooksLikeItsPictureDrawnInPlace) {
  struct Case {
    const char* name;
    Sprite sprite;
    Transform transform;
    double scale;
    int tolerance;  // a stamp starts within an eighth of a pixel; a turned one is resampled
  };
  const Case cases[] = {
      {"whole points", {20, 30, 12, 12, 0, 1}, {}, 1, 0},
      {"a third of a pixel in", {20.33F, 30.71F, 12, 12, 0, 1}, {}, 2, 40},
      {"stretched", {10.3F, 12.6F, 30, 18, 0, 1}, {}, 2, 40},
      {"by its item's scale", {4.1F, 6.3F, 12, 12, 0, 1}, Transform::scale(2.5, 2.5), 1, 40},
      {"faded", {20.33F, 30.71F, 12, 12, 0, 0.5F}, {}, 2, 20},
      {"turned",
       {-6, -12, 12, 12, 0, 1},
       Transform::rotation(0.07).concatenating(Transform::translation(50.3, 40.6)),
       2,
       64},
  };
  const auto items = roundPicture();
  const auto pictures =
      std::make_shared<const std::vector<Picture>>(std::vector<Picture>{{items, {12, 12}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sprite& s = c.sprite;
    DisplayList inPlace;
    const Transform fit = Transform::scale(s.width / 12, s.height / 12)
                              .concatenating(Transform::translation(s.x, s.y))
                              .concatenating(c.transform);
    BeginGroup faded;
    faded.opacity = s.opacity;
    inPlace.push_back(spriteDrawing(faded));
    for (const auto& item : *items) inPlace.push_back(spriteDrawing(item.content, fit));
    inPlace.push_back(spriteDrawing(EndGroup{}));
    const auto drawn = render(inPlace, c.scale);
    const DisplayList stamped{spriteDrawing(
        SpriteItem{pictures, std::make_shared<const std::vector<Sprite>>(1, s), {}}, c.transform)};
    EXPECT_LE(largestDifference(render(stamped, c.scale), drawn), c.tolerance);
    EXPECT_LE(largestDifference(render(stamped, c.scale), drawn), c.tolerance);  // kept
  }
}

TEST_F(SpriteRenderTest, AKeptLayerShowsWhatItDrawsNowAndWhatLiesOverItMoves) {
  auto field = [](RGBA color) {
    BeginGroup kept;
    kept.keepsPixels = true;
    return std::vector<DisplayItem>{spriteDrawing(kept),
                                    spriteDrawing(FillItem{square(0, 0, 100), color}),
                                    spriteDrawing(EndGroup{})};
  };
  auto frame = [&](RGBA color, double lensX) {
    DisplayList list = field(color);
    list.push_back(spriteDrawing(FillItem{square(lensX, 40, 20), RGBA{1, 1, 1, 1}}));
    return list;
  };
  CairoRenderer fresh(*fonts_,
                      platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
  struct Step {
    RGBA field;
    double lens;
  } steps[] = {{{0, 1, 0, 1}, 10}, {{0, 1, 0, 1}, 50}, {{1, 0, 0, 1}, 50}, {{1, 0, 0, 1}, 10}};
  for (const Step& s : steps) {
    const DisplayList list = frame(s.field, s.lens);
    const auto kept = render(list, 2);
    CairoRenderer once(
        *fonts_, platform::Logger(std::make_shared<platform::MemorySink>(), "test", "render"));
    const auto drawnAnew = once.render(list, {.size = {100, 100}, .scale = 2});
    for (int x : {10, 30, 70, 110, 150, 190})
      EXPECT_EQ(kept.pixel(x, 100).hex(), drawnAnew.pixel(x, 100).hex()) << x << " " << s.lens;
  }
}

}  // namespace
}  // namespace ui::backends
