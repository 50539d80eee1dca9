/*
 * Draws media views through the Cairo renderer and checks single pixels, so colours, shades and
 * rounded corners are tested as they reach the image. Each test builds a view whose phase is fixed
 * up front, passes it to the shared render helper and reads pixels from the image that comes back.
 * Flat colours are compared as exact hex, blended ones with a tolerance of 0.02 a channel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/pictures/chat_media_block.hpp"
#include "agent/kit/pictures/chat_media_previews.hpp"
#include "agent/kit/pictures/media_picture.hpp"
#include "agent/ui/backends/cairo_renderer.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneDesign {
namespace {

// The view drawn one pixel a point on a white page, in an appearance.
ui::backends::RenderedImage render(ui::View view, ui::Size size, ui::ColorScheme scheme) {
  ui::testkit::ViewFixture f;
  ui::EnvironmentValues env;
  // This scale and the renderer's own must both stay 1: the tests use layout points directly as
  // pixel coordinates.
  env.displayScale = 1;
  ui::Harness h = f.show(view, {.size = size, .appearance = scheme, .environment = env});
  const ui::backends::FontLibrary fonts;
  ui::backends::CairoRenderer renderer(
      fonts, platform::Logger(std::make_shared<platform::MemorySink>(), "kit", "pictures"));
  // The opaque white page makes undrawn places read as #FFFFFF, which the corner and gap checks
  // rely on.
  return renderer.render(h.displayList(),
                         {.size = size, .scale = 1, .background = ui::RGBA{1, 1, 1, 1}});
}

TEST(MediaRender, AFailedPictureWithoutPlaceholderShowsTheBackdropAndTheDarkRetryDisc) {
  const ui::View failed = MVMediaPicture{.source = {.picture = "https://m.invalid/a.jpg"},
                                         .size = {100, 100},
                                         .fixed = MVMediaPhase::failed(),
                                         .retryDisc = 44};
  const auto light = render(failed, {100, 100}, ui::ColorScheme::light);
  EXPECT_EQ(light.pixel(4, 4).hex(), "#FFF0C2");  // the sun tint backdrop
  const auto dark = render(failed, {100, 100}, ui::ColorScheme::dark);
  EXPECT_EQ(dark.pixel(4, 4).hex(), "#3A3020");
  // The disc: 56 % of #0B0A0E over the backdrop, off the arrow's strokes.
  const ui::RGBA disc = light.pixel(50, 32);
  // A 44-point disc centred in 100 points reaches from 28 to 72, so y = 32 is inside it near the
  // top edge. Red is 0.44 × 255 + 0.56 × 11 = 118.4, about 0.46 of full.
  EXPECT_NEAR(disc.red, (0.44 * 0xFF + 0.56 * 0x0B) / 255, 0.02);
  EXPECT_NEAR(disc.blue, (0.44 * 0xC2 + 0.56 * 0x0E) / 255, 0.02);
}

TEST(MediaRender, TheCountedTileIsShadedAndTheAlbumCornersAreRound) {
  std::vector<MVChatMedia> items;
  for (int i = 0; i < 8; ++i)
    items.push_back({.kind = MVChatMedia::Kind::image,
                     .url = "https://m.invalid/" + std::to_string(i),
                     .aspect = 1,
                     .width = 272});
  std::vector<std::optional<MVMediaPhase>> phases(8, MVMediaPhase::placeholder());
  const auto image = render(MVChatMediaBlock{.items = items, .phases = phases}, {272, 226},
                            ui::ColorScheme::light);
  // A plain tile shows the backdrop; the fifth one the 45 % shade over it.
  EXPECT_EQ(image.pixel(60, 40).hex(), "#FFF0C2");
  // The fifth tile is the last of the lower row, and this point is near its top left corner. Red
  // is 0.55 × 255 + 0.45 × 11 = 145.2, about 0.57.
  const ui::RGBA shade = image.pixel(190, 145);
  EXPECT_NEAR(shade.red, (0.55 * 0xFF + 0.45 * 0x0B) / 255, 0.02);
  // Outside the 14-point rounded corner the page shows; the gap between tiles is empty.
  EXPECT_EQ(image.pixel(0, 0).hex(), "#FFFFFF");
  // Two upper tiles of 135 points leave 272 − 270 = 2 points between them, at x = 135 and 136.
  EXPECT_EQ(image.pixel(136, 60).hex(), "#FFFFFF");
}

TEST(MediaRender, TheSamplePlaceholdersDecodeAndTintTheirPictures) {
  const auto hashes = mvSamplePlaceholders();
  ASSERT_EQ(hashes.size(), 3u);
  EXPECT_EQ(hashes[0]->size(), 21u);
  EXPECT_EQ(hashes[1]->size(), 19u);
  EXPECT_EQ(hashes[2]->size(), 25u);
  // Text that does not decode keeps its place in the list as an empty entry; at(0) would throw if
  // it were dropped.
  EXPECT_FALSE(mvSamplePlaceholders({"not base64!"}).at(0));
  const ui::View placeholder =
      MVMediaPicture{.source = {.picture = "https://m.invalid/a.jpg", .hash = hashes[0]},
                     .size = {100, 100},
                     .fixed = MVMediaPhase::placeholder()};
  const auto image = render(placeholder, {100, 100}, ui::ColorScheme::light);
  EXPECT_NE(image.pixel(50, 50).hex(), "#FFF0C2") << "the placeholder covers the backdrop";
}

}  // namespace
}  // namespace MarvaneDesign
