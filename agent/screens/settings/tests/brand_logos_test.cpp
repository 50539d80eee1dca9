// The brand marks: every drawing parses, takes a 40-point square in the layout whatever its
// size, fits its view box into its canvas keeping proportions, and keeps its own colours
// except the mark drawn in the text colour.

#include "agent/screens/settings/brand_logos.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "agent/screens/settings/tests/settings_fixture.hpp"

namespace MarvaneSettings {
namespace {

using Brand = MVBrandLogo::Brand;

// The bounds of the outline itself (a curve's control points may lie beyond it).
ui::Rect outline(const ui::Path& path) {
  // The limits start inside out, so the first point replaces all four. A path without points would
  // come back with a negative width and height.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& line : path.flattened(0.01))
    for (const auto& p : line) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Renders a logo in a window and collects what was filled, so the tests compare drawn geometry and
// colours rather than the view's fields.
struct BrandLogoTest : settings_testing::SettingsViews {
  struct Drawn {
    ui::Rect bounds;  // in the window
    ui::Paint paint;
  };
  std::vector<Drawn> fills(Brand brand, double size,
                           ui::ColorScheme scheme = ui::ColorScheme::light) {
    // The padding of 20 puts the logo's box at (20, 20). The check below holds for each size
    // passed in, since the mark's size must not alter the 40-point layout box.
    auto h = show(ui::View(MVBrandLogo{.brand = brand, .size = size})
                      .accessibilityIdentifier("logo")
                      .padding(20),
                  {200, 200}, scheme);
    EXPECT_EQ(h->get(ui::Query::testId("logo")).frame(), (ui::Rect{20, 20, 40, 40}));
    std::vector<Drawn> out;
    // Paths are stored in their own coordinates; applying the item's transform first gives bounds
    // in the window.
    for (const auto& item : h->displayList())
      if (const auto* f = std::get_if<ui::FillItem>(&item.content))
        out.push_back({outline(f->path.transformed(item.transform)), f->paint});
    return out;
  }
  // A paint that is not a flat colour reads as "gradient", which cannot equal a hex string.
  static std::string hex(const ui::Paint& p) {
    const auto* c = std::get_if<ui::RGBA>(&p);
    return c ? c->hex() : "gradient";
  }
};

TEST_F(BrandLogoTest, EveryBrandHasItsPathsAndFills) {
  const auto& logos = MVBrandLogoArt::logos();
  ASSERT_EQ(logos.size(), 5u);
  EXPECT_EQ(logos.at(Brand::whatsapp).paths.size(), 1u);
  EXPECT_EQ(logos.at(Brand::telegram).paths.size(), 2u);
  EXPECT_EQ(logos.at(Brand::instagram).paths.size(), 3u);
  EXPECT_EQ(logos.at(Brand::youtube).paths.size(), 2u);
  EXPECT_EQ(logos.at(Brand::tiktok).paths.size(), 1u);
  EXPECT_TRUE(std::get<0>(logos.at(Brand::youtube).paths[0]).evenOdd);
  EXPECT_FALSE(std::get<0>(logos.at(Brand::instagram).paths[0]).evenOdd);
  // The slack of 0.01 equals the tolerance used when the curves are flattened in outline().
  for (const auto& [brand, logo] : logos)
    for (const auto& [path, evenOdd, fill] : logo.paths) {
      const ui::Rect b = outline(path);
      EXPECT_GE(b.x, -0.01);
      EXPECT_GE(b.y, -0.01);
      EXPECT_LE(b.maxX(), logo.width + 0.01);
      EXPECT_LE(b.maxY(), logo.height + 0.01);
    }
}

// The left edge is 20 + (40 - size) / 2: size 40 gives 20, size 24 gives 28, and size 60 gives 10,
// which lies outside the box. Size 0 must produce no fill at all.
TEST_F(BrandLogoTest, TheMarkFitsItsSizeCentredInTheBox) {
  const auto full = fills(Brand::youtube, 40);
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(hex(full[0].paint), "#FF0000");
  EXPECT_EQ(hex(full[1].paint), "#FFFFFF");
  EXPECT_NEAR(full[0].bounds.x, 20, 1e-9);
  EXPECT_NEAR(full[0].bounds.width, 40, 1e-9);
  const auto small = fills(Brand::youtube, 24);
  EXPECT_NEAR(small[0].bounds.x, 28, 1e-9);
  EXPECT_NEAR(small[0].bounds.width, 24, 1e-9);
  const auto big = fills(Brand::youtube, 60);  // spills beyond the box, centred on it
  EXPECT_NEAR(big[0].bounds.x, 10, 1e-9);
  EXPECT_TRUE(fills(Brand::youtube, 0).empty());
  // Taller than wide: scaled by its height, centred across.
  const auto whatsapp = fills(Brand::whatsapp, 40);
  ASSERT_EQ(whatsapp.size(), 1u);
  // The scale comes from the height, 40 / 241.19, or about 0.166. The 240-wide view box then
  // becomes about 39.8 wide, leaving about 0.1 on each side. The checks are inequalities because
  // the outline need not touch the edges of its view box.
  const double s = 40 / 241.19;
  EXPECT_LE(whatsapp[0].bounds.maxY(), 60 + 1e-6);
  EXPECT_GE(whatsapp[0].bounds.x, 20 + (40 - 240 * s) / 2 - 1e-6);
}

// The same mark is drawn in both appearances and must change colour, while the WhatsApp green is
// checked in dark to show that a brand colour stays. Telegram's first fill must resolve to a
// linear gradient, with a white shape over it.
TEST_F(BrandLogoTest, OnlyTheTextColouredMarkFollowsTheAppearance) {
  EXPECT_EQ(hex(fills(Brand::tiktok, 40)[0].paint), "#19171F");
  EXPECT_EQ(hex(fills(Brand::tiktok, 40, ui::ColorScheme::dark)[0].paint), "#EDEBF2");
  EXPECT_EQ(hex(fills(Brand::whatsapp, 40, ui::ColorScheme::dark)[0].paint), "#25D366");
  const auto telegram = fills(Brand::telegram, 40);
  ASSERT_EQ(telegram.size(), 2u);
  const auto* gradient = std::get_if<ui::ResolvedLinear>(&telegram[0].paint);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(hex(telegram[1].paint), "#FFFFFF");
}

TEST_F(BrandLogoTest, TheLogoIsSilent) {
  auto h = show(MVBrandLogo{.brand = Brand::instagram, .size = 40});
  EXPECT_TRUE(h->accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneSettings
