// Large canvases: pictures recorded once, sprites that share them with the owner, and layers
// marked to keep their pixels.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/ui/canvas.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Checks what canvases leave in the display list when they draw many sprites, open layers or are
// cached. A renderer records small pictures once and passes them to drawSprites with a shared
// vector of places; the result is one item that holds both pointers and a bounding box. Further
// tests cover when two such items are equal, how opacity and kept pixels show up as groups, and
// when a cached canvas runs its renderer again. The renderers capture locals by reference, so
// those locals are declared before the harness.
TEST(CanvasSprites, SpritesShareTheOwnersPicturesAndPlacesWithoutCopying) {
  static_assert(sizeof(Sprite) == 24, "a sprite is small enough for sixty thousand a frame");
  testkit::Fixture f;
  auto places = std::make_shared<std::vector<Sprite>>();
  // Forty columns by 25 rows, 10 points apart and 8 points in size, using the two pictures in
  // turn. The last column starts at 390 and the last row at 240, which gives the bounds of 398 by
  // 248 checked below.
  for (int i = 0; i < 1000; ++i)
    places->push_back({static_cast<float>(i % 40) * 10, static_cast<float>(i / 40) * 10, 8, 8,
                       static_cast<std::uint32_t>(i % 2), 1});
  std::shared_ptr<const std::vector<Picture>> shown;
  Harness h(Canvas([&](GraphicsContext& ctx, Size) {
              auto pictures = std::make_shared<std::vector<Picture>>();
              Path leaf;
              leaf.addEllipse({0, 0, 8, 8});
              pictures->push_back(ctx.picture(
                  {8, 8}, [&](GraphicsContext& p) { p.fill(leaf, Color::hex(0x7DB82F)); }));
              // The move inside this picture belongs to its own list, where it is found later as
              // (2, 2) without the canvas's (5, 5).
              pictures->push_back(ctx.picture({8, 8}, [&](GraphicsContext& p) {
                p.translateBy(2, 2);
                p.fill(leaf, Color::hex(0x2CA6F4));
              }));
              // Keeps the pointer made inside the renderer, so that the item can be compared with
              // it afterwards.
              shown = pictures;
              ctx.translateBy(5, 5);
              ctx.drawSprites(pictures, places);
            }).frame(400, 300),
            f.options({400, 300}));
  const DisplayList& list = h.displayList();
  const SpriteItem* item = nullptr;
  for (const auto& d : list)
    if (const auto* s = std::get_if<SpriteItem>(&d.content)) {
      // Stops at a second sprite item: a thousand sprites must not turn into several items.
      ASSERT_EQ(item, nullptr) << "one item for all the sprites";
      item = s;
      EXPECT_EQ(d.transform, Transform::translation(5, 5));
    }
  ASSERT_NE(item, nullptr);
  // Pointers are compared, not contents, because an equal copy would also pass a comparison by
  // value.
  EXPECT_EQ(item->sprites.get(), places.get());
  EXPECT_EQ(item->pictures.get(), shown.get());
  // The bounds are in the context's coordinates; the move by (5, 5) is in the item's transform and
  // is not added here.
  EXPECT_EQ(item->bounds, Rect(0, 0, 398, 248));
  // A picture is drawn in its own points and belongs to no view.
  const DisplayList& second = *(*item->pictures)[1].items;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].transform, Transform::translation(2, 2));
  EXPECT_EQ(second[0].source, nullptr);
}

TEST(CanvasSprites, SpriteItemsAreEqualByPointerOrByContent) {
  auto pictures = std::make_shared<const std::vector<Picture>>();
  auto a = std::make_shared<const std::vector<Sprite>>(std::vector<Sprite>{{1, 2, 3, 4, 0, 1}});
  // Same contents at another address, so equality with this one has to come from comparing the
  // sprites. The next vector differs only in its fourth number, 5 for 4.
  auto b = std::make_shared<const std::vector<Sprite>>(*a);
  auto c = std::make_shared<const std::vector<Sprite>>(std::vector<Sprite>{{1, 2, 3, 5, 0, 1}});
  const Rect r{1, 2, 3, 4};
  EXPECT_EQ((SpriteItem{pictures, a, r}), (SpriteItem{pictures, a, r}));
  EXPECT_EQ((SpriteItem{pictures, a, r}), (SpriteItem{pictures, b, r}));
  EXPECT_NE((SpriteItem{pictures, a, r}), (SpriteItem{pictures, c, r}));
  // No pictures at all is not the same as an empty vector of them.
  EXPECT_NE((SpriteItem{pictures, a, r}), (SpriteItem{nullptr, a, r}));
}

TEST(CanvasSprites, FadedSpritesGoInALayerAndLayersMayKeepTheirPixels) {
  testkit::Fixture f;
  // One default picture is enough for the sprite's index 0, as only the groups are looked at.
  auto pictures = std::make_shared<const std::vector<Picture>>(std::vector<Picture>(1));
  auto places =
      std::make_shared<const std::vector<Sprite>>(std::vector<Sprite>{{0, 0, 5, 5, 0, 1}});
  Harness h(Canvas([&](GraphicsContext& ctx, Size) {
              ctx.drawLayer(GraphicsContext::KeepsPixels::yes, [&](GraphicsContext& field) {
                field.setOpacity(0.5);
                field.drawSprites(pictures, places);
              });
              ctx.drawLayer([](GraphicsContext&) {});
            }).frame(50, 50),
            f.options({50, 50}));
  std::vector<std::pair<double, bool>> groups;  // opacity, keeps pixels
  for (const auto& d : h.displayList())
    if (const auto* g = std::get_if<BeginGroup>(&d.content))
      groups.emplace_back(g->opacity, g->keepsPixels);
  // In order of opening: the layer that keeps its pixels, the group that fades the sprites inside
  // it, and the plain layer, which is recorded although nothing is drawn in it. The request to
  // keep pixels does not pass to the inner group.
  EXPECT_EQ(groups, (std::vector<std::pair<double, bool>>{{1, true}, {0.5, false}, {1, false}}));
}

}  // namespace

namespace {

TEST(CanvasSprites, ACachedCanvasDrawsAgainOnlyWhenItsValueOrPlaceChanges) {
  testkit::Fixture f;
  // Shared by the renderers of all the screens built below, so the count goes on when the root is
  // replaced.
  auto runs = std::make_shared<int>(0);
  // Makes a new view and a new closure at each call, so a skipped run must rest on the version,
  // place and appearance and not on the renderer being the same object.
  auto screen = [runs](int version, double x, ColorScheme scheme) {
    return CachedCanvas(version,
                        [runs, version](GraphicsContext& ctx, Size) {
                          ++*runs;
                          Path p;
                          // The width carries the version, 10 for 1 and 20 for 2, so the recorded
                          // path tells which version was drawn.
                          p.addRect({0, 0, 10.0 * version, 10});
                          ctx.fill(p, Color::hex(0x7DB82F));
                        })
        .frame(100, 50)
        .offset(x, 0)
        .environment(&EnvironmentValues::colorScheme, scheme);
  };
  Harness h(screen(1, 0, ColorScheme::light), f.options({200, 100}));
  // The steps build on each other: each is compared with the screen left by the one before, and
  // the runs are a total.
  struct Step {
    const char* name;
    int version;
    double x;
    ColorScheme scheme;
    int runs;  // the renderer's runs so far
  } steps[] = {
      {"the first frame", 1, 0, ColorScheme::light, 1},
      {"the same again", 1, 0, ColorScheme::light, 1},
      {"a new value", 2, 0, ColorScheme::light, 2},
      {"moved", 2, 20, ColorScheme::light, 3},
      {"another appearance", 2, 20, ColorScheme::dark, 4},
      {"the same again", 2, 20, ColorScheme::dark, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // The first step sets a root equal to the one the harness was made with, and the total after
    // it is still 1.
    h.host().setRoot(screen(s.version, s.x, s.scheme));
    const DisplayList& list = h.displayList();
    EXPECT_EQ(*runs, s.runs);
    // Taken from the first fill in the list. With no fill this is null after the loop, and the
    // assertion ends the test before the other pointer is read.
    const FillItem* fill = nullptr;
    const DisplayItem* at = nullptr;
    for (const auto& d : list)
      if ((fill = std::get_if<FillItem>(&d.content))) {
        at = &d;
        break;
      }
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->path.bounds().width, 10.0 * s.version);  // what it shows is current
    // A canvas 100 wide centred in a window of 200 starts at 50, and the offset is added to that.
    EXPECT_EQ(at->transform.tx, 50 + s.x);
    // Even when the drawing is reused, its items must name the node that is in the tree now.
    EXPECT_EQ(at->source, &h.get(Query::kind("canvas")).node());
  }
}

}  // namespace
