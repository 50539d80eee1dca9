// The app icon, the glyph icon and the challenge-icon tile.

#include "agent/kit/wide/wide_row_icons.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using probe::fills;
using probe::firstText;
using ui::Query;

// --- Row icons ---------------------------------------------------------------------------------

TEST(WideAppIcon, TheLetterIsTheFirstCharacterUpperCased) {
  // The cases cover a plain letter, an accented letter held in one code point, the same kind of
  // letter built from "e" and a combining accent, a letter whose upper case is two letters, and an
  // empty name. The combining accent must stay with its "e", so cutting the name at the first byte
  // or code point would fail here.
  struct Case {
    const char* name;
    const char* letter;
  };
  for (const Case& c : {Case{"firefox", "F"}, Case{"\u00e9cole", "\u00c9"},
                        Case{"e\u0301t\u00e9", "E\u0301"}, Case{"\u00dfnet", "SS"}, Case{"", ""}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MVWideAppIcon::letterOf(c.name), c.letter);
    // The constructor has to store the same letter that letterOf gives, also when there is no
    // image.
    EXPECT_EQ(MVWideAppIcon(nullptr, c.name, 36, MVWideAppIcon::Letter::quiet).letter, c.letter);
  }
}

TEST(WideAppIcon, TheLetterTilesScaleByToneAndSayNothing) {
  ui::testkit::Fixture f;
  ui::Harness quiet(ui::View(MVWideAppIcon(nullptr, "Safari", 36, MVWideAppIcon::Letter::quiet)),
                    f.options({36, 36}));
  quiet.update();
  // 16.2 is 0.45 of the 36-point side. The brand tone below gives 15 at the same side, so the
  // ratio depends on the tone and not on the size alone.
  EXPECT_DOUBLE_EQ(quiet.get(Query::text("S")).font()->size, 16.2);
  EXPECT_EQ(quiet.get(Query::text("S")).textColor()->hex(), "#3E3B4A");
  auto tiles = fills(quiet);
  // The tile must be the single fill, since a second one behind or above it would also be listed.
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].first, (ui::Rect{0, 0, 36, 36}));
  EXPECT_TRUE(quiet.accessibilityTree().children.empty());

  ui::Harness brand(ui::View(MVWideAppIcon(nullptr, "Safari", 36, MVWideAppIcon::Letter::brand)),
                    f.options({36, 36}));
  brand.update();
  EXPECT_DOUBLE_EQ(brand.get(Query::text("S")).font()->size, 15);
  EXPECT_EQ(brand.get(Query::text("S")).textColor()->hex(), "#5640C2");
  // The brand tile is found by colour among the fills, so this holds wherever it stands in the
  // drawing order.
  bool tinted = false;
  for (const auto& item : brand.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      tinted = tinted || ui::solidColor(fill->paint)->hex() == "#E7E1FD";
  EXPECT_TRUE(tinted);
}

TEST(WideAppIcon, AnImageIsDrawnAloneFittedToTheSquare) {
  ui::testkit::Fixture f;
  // Four bytes for each of 64 pixels make a row of 256, and 32 rows fill the buffer exactly. The
  // 2:1 shape makes fitting visible, which a square bitmap could not do.
  auto bitmap = std::make_shared<MarvaneMedia::Bitmap>(
      MarvaneMedia::Bitmap{.width = 64,
                           .height = 32,
                           .bytesPerRow = 256,
                           .pixels = std::vector<std::uint8_t>(256 * 32)});
  ui::Harness h(ui::View(MVWideAppIcon(bitmap, "Brave", 36, MVWideAppIcon::Letter::brand)),
                f.options({36, 36}));
  h.update();
  EXPECT_EQ(h.count(Query::text("B")), 0u);
  EXPECT_TRUE(fills(h).empty());
  const ui::ImageItem* image = nullptr;
  for (const auto& item : h.displayList())
    if (const auto* i = std::get_if<ui::ImageItem>(&item.content)) image = i;
  ASSERT_NE(image, nullptr);
  // Fitting scales by 36/64, so the height becomes 32 × 0.5625 = 18, and centring leaves (36 − 18)
  // / 2 = 9 above it.
  EXPECT_EQ(image->rect, (ui::Rect{0, 9, 36, 18}));
  EXPECT_EQ(image->interpolation, ui::Interpolation::high);
}

TEST(WideTile, SidesAndRadiiRoundToWholePoints) {
  // Each side is rounded from its own exact value. Scaling the rounded 20 and 10 from 36 up to 48
  // would give 26.7 and 13.3, and the radius would then round to 13 instead of 14.
  EXPECT_EQ(MVWideTile::glyphSide(36), 20);
  EXPECT_EQ(MVWideTile::cornerRadius(36), 10);
  EXPECT_EQ(MVWideTile::glyphSide(48), 27);
  EXPECT_EQ(MVWideTile::cornerRadius(48), 14);
  ui::testkit::Fixture f;
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  ui::Harness h(ui::View(MVWideGlyphIcon{.systemName = "moon.fill", .night = true}),
                f.options({32, 32}, dark));
  h.update();
  auto tiles = fills(h);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].first.size(), (ui::Size{32, 32}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneDesign
