// Chapter hues and the button colour sets.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/button_colors.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign {
namespace {

// Prints a colour as it resolves in light; its counterpart below does the same for dark. An opaque
// colour gives #RRGGBB.
std::string huesAndTonesLight(const ui::Color& c) {
  return c.resolve(ui::ColorScheme::light).hex();
}
std::string huesAndTonesDark(const ui::Color& c) { return c.resolve(ui::ColorScheme::dark).hex(); }

// Two ways from a number to a hue: chapterHue clamps and so answers for any of these numbers,
// while chapterHueFromRawValue gives nullopt outside 1 to 8.
TEST(ChapterHue, ChapterNumbersClampToTheEightHues) {
  struct Case {
    int chapter;
    MVChapterHue hue;
  };
  // Below the range, -3 and 0 become leaf, the first hue; above it, 9 and 40 become night, the
  // eighth. 1 and 8 are the ends themselves.
  const Case cases[] = {{-3, MVChapterHue::leaf}, {0, MVChapterHue::leaf},
                        {1, MVChapterHue::leaf},  {4, MVChapterHue::sun},
                        {7, MVChapterHue::gold},  {8, MVChapterHue::night},
                        {9, MVChapterHue::night}, {40, MVChapterHue::night}};
  for (const auto& c : cases) EXPECT_EQ(chapterHue(c.chapter), c.hue) << c.chapter;
  // 0 and 9 sit just outside the range; the clamping function takes the same two numbers to leaf
  // and night.
  EXPECT_EQ(chapterHueFromRawValue(0), std::nullopt);
  EXPECT_EQ(chapterHueFromRawValue(9), std::nullopt);
  EXPECT_EQ(chapterHueFromRawValue(6), MVChapterHue::forest);
  EXPECT_EQ(rawValue(MVChapterHue::coral), 5);
}

TEST(ChapterHue, ColoursOfEachHue) {
  struct Case {
    MVChapterHue hue;
    // Only text is checked in both appearances; face, lip and ink are compared as they resolve in
    // light.
    const char *face, *lip, *ink, *textLight, *textDark;
  };
  // Forest has no row here, because it is compared with leaf after the loop.
  const Case cases[] = {
      {MVChapterHue::leaf, "#3F6B0E", "#165A23", "#FFFFFF", "#3F6B0E", "#C4F28C"},
      {MVChapterHue::sky, "#0B6AA8", "#08507F", "#FFFFFF", "#0B6AA8", "#8FD3FF"},
      {MVChapterHue::grape, "#6A3CCB", "#3E1F85", "#FFFFFF", "#6A3CCB", "#BBA2FA"},
      {MVChapterHue::sun, "#FFC53D", "#E0A21A", "#19171F", "#7A5000", "#FFDC7A"},
      {MVChapterHue::coral, "#D93A42", "#B42A31", "#FFFFFF", "#B42A31", "#FFA3A6"},
      {MVChapterHue::gold, "#E0A21A", "#B5800F", "#19171F", "#7A5000", "#FFDC7A"},
      {MVChapterHue::night, "#33297A", "#1B1540", "#FFFFFF", "#33297A", "#C8BBFF"},
  };
  for (const auto& c : cases) {
    // The hue's number labels a failure, since the enum has no printed name here: 5 means coral.
    const int n = rawValue(c.hue);
    EXPECT_EQ(huesAndTonesLight(face(c.hue)), c.face) << n;
    EXPECT_EQ(huesAndTonesLight(lip(c.hue)), c.lip) << n;
    EXPECT_EQ(huesAndTonesLight(ink(c.hue)), c.ink) << n;
    EXPECT_EQ(huesAndTonesLight(text(c.hue)), c.textLight) << n;
    EXPECT_EQ(huesAndTonesDark(text(c.hue)), c.textDark) << n;
  }
  // Forest is leaf in every colour.
  EXPECT_EQ(face(MVChapterHue::forest), face(MVChapterHue::leaf));
  // Whole colours are compared, so both appearances are covered without resolving either.
  EXPECT_EQ(lip(MVChapterHue::forest), lip(MVChapterHue::leaf));
  EXPECT_EQ(text(MVChapterHue::forest), text(MVChapterHue::leaf));
  EXPECT_EQ(tint(MVChapterHue::forest), tint(MVChapterHue::leaf));
}

TEST(ChapterHue, TonesAndWhichFacesAreLight) {
  struct Case {
    MVChapterHue hue;
    const char* tone;
    bool light;
  };
  const Case cases[] = {
      {MVChapterHue::leaf, "#7DB82F", false},  {MVChapterHue::sky, "#2CA6F4", false},
      {MVChapterHue::grape, "#8250E6", false}, {MVChapterHue::sun, "#FFC53D", true},
      {MVChapterHue::coral, "#FF5A5F", false}, {MVChapterHue::forest, "#7DB82F", false},
      {MVChapterHue::gold, "#E0A21A", true},   {MVChapterHue::night, "#A99BEA", false},
  };
  // The tone must be the same in light and dark, and isLight must agree with the ink: sun and gold
  // are light and take #19171F, the other six take #FFFFFF.
  for (const auto& c : cases) {
    EXPECT_EQ(huesAndTonesLight(tone(c.hue)), c.tone) << rawValue(c.hue);
    EXPECT_EQ(huesAndTonesDark(tone(c.hue)), c.tone) << rawValue(c.hue);
    EXPECT_EQ(isLight(c.hue), c.light) << rawValue(c.hue);
    // Content on a light face is near-black; on every other face it is white.
    EXPECT_EQ(huesAndTonesLight(ink(c.hue)), c.light ? "#19171F" : "#FFFFFF") << rawValue(c.hue);
  }
  // The faces of sun and gold are their tones.
  EXPECT_EQ(face(MVChapterHue::sun), tone(MVChapterHue::sun));
  EXPECT_EQ(face(MVChapterHue::gold), tone(MVChapterHue::gold));
}

// Works out the expected blend channel by channel. The tolerance of 1e-9 is far below one colour
// step, so a tint rounded to whole bytes would fail.
TEST(ChapterHue, TintMovesTheSurfaceTowardsTheSwatch) {
  const ui::RGBA l = tint(MVChapterHue::leaf).resolve(ui::ColorScheme::light);
  // #FCFCFE 16 % of the way to #7DB82F.
  EXPECT_NEAR(l.red * 255, 0xFC + (0x7D - 0xFC) * 0.16, 1e-9);
  EXPECT_NEAR(l.green * 255, 0xFC + (0xB8 - 0xFC) * 0.16, 1e-9);
  EXPECT_NEAR(l.blue * 255, 0xFE + (0x2F - 0xFE) * 0.16, 1e-9);
  EXPECT_EQ(l.alpha, 1);
  const ui::RGBA d = tint(MVChapterHue::leaf).resolve(ui::ColorScheme::dark);
  // #262529 22 % of the way.
  EXPECT_NEAR(d.red * 255, 0x26 + (0x7D - 0x26) * 0.22, 1e-9);
  EXPECT_NEAR(d.blue * 255, 0x29 + (0x2F - 0x29) * 0.22, 1e-9);
}

TEST(ButtonColors, EachVariantsSet) {
  // Gives the empty slots their optional type. The values in each set are face, lip, label colour
  // and border, in that order.
  const auto none = std::optional<ui::Color>();
  EXPECT_EQ(colors(MVButtonVariant::primary),
            (MVButtonColors{MVColor::brand, MVColor::brandLip, MVColor::onBrand, none}));
  EXPECT_EQ(colors(MVButtonVariant::secondary),
            (MVButtonColors{MVColor::surface, MVColor::line, MVColor::brandInk, MVColor::line}));
  EXPECT_EQ(colors(MVButtonVariant::quiet),
            (MVButtonColors{MVColor::sunk, none, MVColor::text, none}));
  EXPECT_EQ(colors(MVButtonVariant::night),
            (MVButtonColors{MVColor::night700, MVColor::night800, ui::Color::white(), none}));
  EXPECT_EQ(colors(MVButtonVariant::nightQuiet),
            (MVButtonColors{MVColor::night800, MVColor::night700, MVPalette::grape200,
                            MVColor::night700}));
  EXPECT_EQ(colors(MVButtonVariant::nightPrimary).face, MVPalette::grape500);
  // Dereferencing is valid only because this variant has a lip; the ghosts below have none.
  EXPECT_EQ(huesAndTonesLight(*colors(MVButtonVariant::leaf).lip), "#3F6B0E");
  EXPECT_EQ(colors(MVButtonVariant::urge), colors(MVButtonVariant::danger));
  EXPECT_EQ(huesAndTonesLight(colors(MVButtonVariant::danger).face), "#D93A42");
}

TEST(ButtonColors, GhostsAreBareLabelsAndBordersMatchLips) {
  for (auto v :
       {MVButtonVariant::ghost, MVButtonVariant::ghostDanger, MVButtonVariant::nightGhost}) {
    // A ghost still has a face colour, but a fully transparent one, so only its alpha is checked.
    EXPECT_EQ(colors(v).face.resolve(ui::ColorScheme::light).alpha, 0);
    EXPECT_EQ(colors(v).lip, std::nullopt);
    EXPECT_EQ(colors(v).border, std::nullopt);
  }
  int outlined = 0;
  for (auto v : kAllButtonVariants) {
    const auto c = colors(v);
    // Variants without a border are passed over. For the rest the two optionals are compared
    // whole, so a border without a lip fails too.
    if (c.border) {
      ++outlined;
      EXPECT_EQ(c.border, c.lip);
    }
  }
  // The count fails if a variant gains or loses its border, which the comparison inside the loop
  // would not notice.
  EXPECT_EQ(outlined, 4);  // secondary, nightQuiet, friends, secondaryDanger
  EXPECT_EQ(colors(MVButtonVariant::quiet).border, std::nullopt);
}

}  // namespace
}  // namespace MarvaneDesign
