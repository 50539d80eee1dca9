// The colour tokens and palette against the values the design gives, per appearance.

#include "agent/kit/design/tokens/color_tokens.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "agent/kit/design/tokens/appearance.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneDesign {
namespace {

// Resolves for one appearance and prints the result: #RRGGBB when opaque, with two more hex digits
// for the alpha when translucent. Comparing these strings therefore checks opacity as well as
// colour, to the nearest of 255 steps.
std::string light(const ui::Color& c) { return c.resolve(ui::ColorScheme::light).hex(); }
std::string dark(const ui::Color& c) { return c.resolve(ui::ColorScheme::dark).hex(); }

// A row shared by the token and swatch tables below: the colour under test and the strings that
// light() and dark() must return for it.
struct Token {
  const char* name;
  // Refers to the declared token instead of copying it, so the token has to live as long as the
  // table.
  const ui::Color& color;
  const char* light;
  const char* dark;  // the same as light for a fixed token
};

// Tokens the later screens add beside the design's table.
TEST(ColorTokens, TheLaterScreensTokensShowTheirValuePerAppearance) {
  const Token tokens[] = {
      {"wideDayFill", MVColor::wideDayFill, "#5957BC", "#A08CF3"},
      {"shareBarSoft", MVColor::shareBarSoft, "#A08CF3", "#D9CFFF"},
  };
  // The name is streamed into each check because the two hex strings alone would not tell which
  // row failed.
  for (const auto& t : tokens) {
    EXPECT_EQ(light(t.color), t.light) << t.name;
    EXPECT_EQ(dark(t.color), t.dark) << t.name;
  }
}

// Every token the design declares, in its order, from its table.
TEST(ColorTokens, TokensShowTheirValuePerAppearance) {
  // Rows are matched by what they name, not by position, so their order affects only reading. The
  // scrim is the one row with eight digits, its opacity differing between the appearances.
  const Token tokens[] = {
      {"page", MVColor::page, "#F3F2F7", "#1C1C1F"},
      {"surface", MVColor::surface, "#FCFCFE", "#262529"},
      {"sunk", MVColor::sunk, "#E8E6F0", "#202023"},
      {"line", MVColor::line, "#DBD8E6", "#37363C"},
      {"lineSoft", MVColor::lineSoft, "#E8E6F0", "#2E2D32"},
      {"text", MVColor::text, "#19171F", "#EDEBF2"},
      {"text2", MVColor::text2, "#3E3B4A", "#C0BDCB"},
      {"text3", MVColor::text3, "#565266", "#A6A2B3"},
      {"disabled", MVColor::disabled, "#8E8A9C", "#6E6B78"},
      {"choiceEdge", MVColor::choiceEdge, "#8E8A9C", "#A6A2B3"},
      {"brand", MVColor::brand, "#A08CF3", "#A08CF3"},
      {"brandLip", MVColor::brandLip, "#5957BC", "#5640C2"},
      {"brandInk", MVColor::brandInk, "#5640C2", "#C8BBFF"},
      {"brandTint", MVColor::brandTint, "#E7E1FD", "#302A4B"},
      {"brandWash", MVColor::brandWash, "#F3F0FF", "#2A273A"},
      {"onBrand", MVColor::onBrand, "#1B1433", "#1B1433"},
      {"leaf", MVColor::leaf, "#7DB82F", "#7DB82F"},
      {"leafInk", MVColor::leafInk, "#3F6B0E", "#C4F28C"},
      {"leafTint", MVColor::leafTint, "#E4F4C8", "#2A3A1A"},
      {"sun", MVColor::sun, "#FFC53D", "#FFC53D"},
      {"sunLip", MVColor::sunLip, "#E0A21A", "#E0A21A"},
      {"sunInk", MVColor::sunInk, "#7A5000", "#FFDC7A"},
      {"sunTint", MVColor::sunTint, "#FFF0C2", "#3A3020"},
      {"coral", MVColor::coral, "#FF5A5F", "#FF5A5F"},
      {"coralInk", MVColor::coralInk, "#B42A31", "#FFA3A6"},
      {"coralTint", MVColor::coralTint, "#FFE0E0", "#3D1F2C"},
      {"sky", MVColor::sky, "#2CA6F4", "#2CA6F4"},
      {"skyInk", MVColor::skyInk, "#0B6AA8", "#8FD3FF"},
      {"skyTint", MVColor::skyTint, "#DBF0FF", "#14304A"},
      {"night950", MVColor::night950, "#120E2E", "#120E2E"},
      {"night900", MVColor::night900, "#1B1540", "#1B1540"},
      {"night800", MVColor::night800, "#251D57", "#251D57"},
      {"night700", MVColor::night700, "#33297A", "#33297A"},
      {"night300", MVColor::night300, "#A99BEA", "#A99BEA"},
      {"moon", MVColor::moon, "#FFD76A", "#FFD76A"},
      {"slipSeed", MVColor::slipSeed, "#C8955E", "#C8955E"},
      {"scrim", MVColor::scrim, "#19171F52", "#0B0A0E99"},
      {"wash1", MVColor::wash1, "#E4DEFA", "#2B2740"},
      {"wash2", MVColor::wash2, "#EEEBF9", "#1F1F23"},
      {"momentWash", MVColor::momentWash, "#F3F0FF", "#1C1C1F"},
      {"momentEyebrow", MVColor::momentEyebrow, "#5640C2", "#D3C9FC"},
      {"hillFront", MVColor::hillFront, "#8FE09A", "#8FE09A"},
      {"hillBack", MVColor::hillBack, "#3DB94F", "#3DB94F"},
      {"shimmer", MVColor::shimmer, "#E8E6F0", "#2A292E"},
      {"skeleton", MVColor::skeleton, "#E8E6F0", "#2C2B30"},
      {"paneFill", MVColor::paneFill, "#F7F6FA", "#222125"},
  };
  // Counts the rows above, so a row dropped by accident fails here although the remaining ones
  // still pass. Adding or removing a token's row means changing this number too.
  EXPECT_EQ(std::size(tokens), 46u);
  for (const auto& t : tokens) {
    EXPECT_EQ(light(t.color), t.light) << t.name;
    EXPECT_EQ(dark(t.color), t.dark) << t.name;
  }
}

// Swatches are mostly fixed steps, written with the same string twice; the rows from pathPassed to
// sunEdge have a separate dark value. darkTrack is translucent but fixed, so its alpha digits are
// the same in both columns.
TEST(Palette, SwatchesShowTheirValuePerAppearance) {
  const Token swatches[] = {
      {"leaf50", MVPalette::leaf50, "#F3FAE6", "#F3FAE6"},
      {"leaf100", MVPalette::leaf100, "#E4F4C8", "#E4F4C8"},
      {"leaf300", MVPalette::leaf300, "#C4F28C", "#C4F28C"},
      {"leaf500", MVPalette::leaf500, "#7DB82F", "#7DB82F"},
      {"leaf600", MVPalette::leaf600, "#6A9E25", "#6A9E25"},
      {"leaf700", MVPalette::leaf700, "#3F6B0E", "#3F6B0E"},
      {"sun300", MVPalette::sun300, "#FFDC7A", "#FFDC7A"},
      {"sun500", MVPalette::sun500, "#FFC53D", "#FFC53D"},
      {"sun600", MVPalette::sun600, "#E0A21A", "#E0A21A"},
      {"sun800", MVPalette::sun800, "#7A5000", "#7A5000"},
      {"sky100", MVPalette::sky100, "#DBF0FF", "#DBF0FF"},
      {"sky300", MVPalette::sky300, "#8FD3FF", "#8FD3FF"},
      {"sky500", MVPalette::sky500, "#2CA6F4", "#2CA6F4"},
      {"sky700", MVPalette::sky700, "#0B6AA8", "#0B6AA8"},
      {"grape200", MVPalette::grape200, "#D8C9FF", "#D8C9FF"},
      {"grape300", MVPalette::grape300, "#BBA2FA", "#BBA2FA"},
      {"grape400", MVPalette::grape400, "#9C74F2", "#9C74F2"},
      {"grape500", MVPalette::grape500, "#8250E6", "#8250E6"},
      {"grape600", MVPalette::grape600, "#6A3CCB", "#6A3CCB"},
      {"grape700", MVPalette::grape700, "#5429AE", "#5429AE"},
      {"grape800", MVPalette::grape800, "#3E1F85", "#3E1F85"},
      {"coral50", MVPalette::coral50, "#FFF1F1", "#FFF1F1"},
      {"coral300", MVPalette::coral300, "#FFA3A6", "#FFA3A6"},
      {"coral500", MVPalette::coral500, "#FF5A5F", "#FF5A5F"},
      {"coral600", MVPalette::coral600, "#D93A42", "#D93A42"},
      {"coral700", MVPalette::coral700, "#B42A31", "#B42A31"},
      {"night300", MVPalette::night300, "#A99BEA", "#A99BEA"},
      {"night700", MVPalette::night700, "#33297A", "#33297A"},
      {"night900", MVPalette::night900, "#1B1540", "#1B1540"},
      {"ink300", MVPalette::ink300, "#BCB9C8", "#BCB9C8"},
      {"ink900", MVPalette::ink900, "#19171F", "#19171F"},
      {"brand300", MVPalette::brand300, "#C8BBFF", "#C8BBFF"},
      {"brand400", MVPalette::brand400, "#B3A1FF", "#B3A1FF"},
      {"brand500", MVPalette::brand500, "#A08CF3", "#A08CF3"},
      {"brand600", MVPalette::brand600, "#5957BC", "#5957BC"},
      {"brand700", MVPalette::brand700, "#5640C2", "#5640C2"},
      {"brand900", MVPalette::brand900, "#2A1F66", "#2A1F66"},
      {"pathPassed", MVPalette::pathPassed, "#C4F28C", "#2E5A3E"},
      {"pathAhead", MVPalette::pathAhead, "#C7C4D3", "#4D4C54"},
      {"tuftA", MVPalette::tuftA, "#C4F28C", "#24563A"},
      {"tuftB", MVPalette::tuftB, "#7DB82F", "#2E7D46"},
      {"spur", MVPalette::spur, "#8FD3FF", "#245A80"},
      {"futureLip", MVPalette::futureLip, "#BCB9C8", "#414047"},
      {"sunEdge", MVPalette::sunEdge, "#FFDC7A", "#5A4A20"},
      {"darkTrack", MVPalette::darkTrack, "#19171F29", "#19171F29"},
  };
  // Both columns are resolved even for fixed swatches, so a swatch that gained a different dark
  // value would fail on its second check.
  for (const auto& t : swatches) {
    EXPECT_EQ(light(t.color), t.light) << t.name;
    EXPECT_EQ(dark(t.color), t.dark) << t.name;
  }
}

// Equal strings in the tables above show only that two results match. This asks the colour itself
// whether it depends on the appearance, which must be false for a fixed token.
TEST(ColorTokens, FixedTokensDrawTheSameInBothAppearances) {
  // Pointers, because an array cannot hold references; they also avoid copying the tokens.
  const ui::Color* fixed[] = {&MVColor::brand,    &MVColor::onBrand,    &MVColor::leaf,
                              &MVColor::sun,      &MVColor::sunLip,     &MVColor::coral,
                              &MVColor::sky,      &MVColor::night950,   &MVColor::night900,
                              &MVColor::night800, &MVColor::night700,   &MVColor::night300,
                              &MVColor::moon,     &MVColor::slipSeed,   &MVColor::hillFront,
                              &MVColor::hillBack, &MVPalette::darkTrack};
  // There is no name beside the pointer, so the light hex value identifies the token when a check
  // fails.
  for (const ui::Color* c : fixed) EXPECT_FALSE(c->isDynamic()) << light(*c);
  // The opposite case: without it, an isDynamic() that returned false for everything would pass
  // the loop above.
  EXPECT_TRUE(MVColor::page.isDynamic());
}

// The hex strings round opacity to a byte, so the exact fractions are compared here as numbers,
// apart from the colour.
TEST(ColorTokens, TranslucentTokensKeepTheirOpacityPerAppearance) {
  const ui::RGBA lightScrim = MVColor::scrim.resolve(ui::ColorScheme::light);
  const ui::RGBA darkScrim = MVColor::scrim.resolve(ui::ColorScheme::dark);
  // Rebuilds the colour with an alpha of 1 so that hex() prints six digits and the check concerns
  // red, green and blue alone.
  EXPECT_EQ((ui::RGBA{lightScrim.red, lightScrim.green, lightScrim.blue, 1}.hex()), "#19171F");
  // In hex this opacity shows as 52: 0.32 times 255 is 81.6, which rounds to 82, or 0x52. The dark
  // 0.6 is exactly 153, or 0x99.
  EXPECT_DOUBLE_EQ(lightScrim.alpha, 0.32);
  EXPECT_EQ((ui::RGBA{darkScrim.red, darkScrim.green, darkScrim.blue, 1}.hex()), "#0B0A0E");
  EXPECT_DOUBLE_EQ(darkScrim.alpha, 0.6);
  const ui::RGBA track = MVPalette::darkTrack.resolve(ui::ColorScheme::dark);
  // This is 41/255, so the alpha byte is exactly 41, the 29 at the end of the hex string checked
  // next.
  EXPECT_DOUBLE_EQ(track.alpha, 0.1607843137254902);
  EXPECT_EQ(light(MVPalette::darkTrack), "#19171F29");
}

// The other description of the kit's tokens names a few of them differently and gives
// `wash2` the value of `wash1`; the tokens keep the values of their own definition.
TEST(ColorTokens, TokensKeepTheirDefiningValuesWhereDescriptionsDiffer) {
  // wash1 is #E4DEFA in light and #2B2740 in dark, so giving wash2 the value of its neighbour
  // would fail on both of these lines.
  EXPECT_EQ(light(MVColor::wash2), "#EEEBF9");  // not #E4DEFA
  EXPECT_EQ(dark(MVColor::wash2), "#1F1F23");   // not #2B2740
  // The same colours under the names the base controls use.
  const std::pair<const ui::Color*, const ui::Color*> aliases[] = {
      {&MVColor::fill, &MVColor::sunk},
      {&MVColor::divider, &MVColor::lineSoft},
      {&MVColor::textDisabled, &MVColor::disabled},
      {&MVColor::ink, &MVColor::brandInk},
      {&MVColor::night, &MVColor::night700},
      {&MVColor::nightTint, &MVColor::night800},
      {&MVColor::nightInk, &MVColor::night300},
      {&MVColor::nightDeep, &MVColor::night900},
      {&MVColor::gold, &MVColor::moon},
      // The wide pages' names.
      {&MVColor::hairline, &MVColor::lineSoft},
      {&MVColor::sunken, &MVColor::sunk},
      {&MVColor::wash, &MVColor::brandWash},
      {&MVColor::faint, &MVColor::choiceEdge},
      {&MVColor::muted, &MVColor::disabled},
      {&MVPalette::violet100, &MVPalette::grape200},
      {&MVPalette::violet400, &MVPalette::grape500},
      {&MVPalette::violet600, &MVPalette::grape700},
      // The later screens' names.
      {&MVColor::well, &MVColor::sunk},
      {&MVColor::surface2, &MVColor::sunk},
      {&MVColor::line2, &MVColor::lineSoft},
      {&MVColor::alert, &MVColor::coralInk},
      {&MVColor::alertTint, &MVColor::coralTint},
      {&MVColor::textFaint, &MVColor::disabled},
      {&MVColor::personInk, &MVColor::momentEyebrow},
      {&MVColor::bronze, &MVColor::slipSeed},
      {&MVColor::seed, &MVColor::slipSeed},
      {&MVPalette::leafLight, &MVPalette::leaf300},
      {&MVPalette::leaf, &MVPalette::leaf500},
      {&MVPalette::leafDeep, &MVPalette::leaf600},
      {&MVPalette::leafInk, &MVPalette::leaf700},
      {&MVPalette::sunLight, &MVPalette::sun300},
      {&MVPalette::sun, &MVPalette::sun500},
      {&MVPalette::sunDeep, &MVPalette::sun600},
      {&MVPalette::sunLip, &MVPalette::sunEdge},
      {&MVPalette::text, &MVPalette::ink900},
      {&MVPalette::coal, &MVPalette::ink900},
      {&MVPalette::brandLight, &MVPalette::brand400},
      {&MVPalette::brand, &MVPalette::brand500},
      {&MVPalette::brandLip, &MVPalette::brand600},
      {&MVPalette::ink, &MVPalette::brand700},
  };
  // Compares addresses, not colours: an alias must be a reference to the very object it renames. A
  // separate colour with the same value would fail, and could drift from its token when one of the
  // two is edited.
  for (const auto& [alias, token] : aliases) EXPECT_EQ(alias, token) << light(*token);
  // The palette's lips are its fixed steps, not the adaptive tokens of the same names.
  EXPECT_EQ(light(MVPalette::sunLip), "#FFDC7A");
  // As another name for sunEdge, this one changes with the appearance, while MVColor::sunLip is
  // #E0A21A in both. The two are not interchangeable.
  EXPECT_EQ(dark(MVPalette::sunLip), "#5A4A20");
  EXPECT_NE(light(MVPalette::sunLip), light(MVColor::sunLip));
  // MVColor::brandLip turns to #5640C2 in dark, whereas the palette's stays at brand600 in both
  // appearances; the dark check is the one that tells them apart.
  EXPECT_EQ(dark(MVPalette::brandLip), "#5957BC");
  EXPECT_EQ(light(MVPalette::brandLip), "#5957BC");
}

// Checks the list of named properties by count, by the names at both ends, and by which entries
// have a dark value of their own. Order matters, since some entries are looked up by index below.
TEST(ColorTokens, BlockPageCarriesSixteenTokensUnderItsOwnNames) {
  const auto& properties = blockPageProperties();
  // ASSERT stops the test here if the size is wrong, so front(), back() and the indexes 8 and 9
  // below cannot reach outside the list.
  ASSERT_EQ(properties.size(), 16u);
  EXPECT_EQ(properties.front().name, "--page");
  EXPECT_EQ(properties.back().name, "--sun-tint");
  int withDark = 0;
  for (const auto& p : properties) {
    // These three names are the ones expected to look the same in both appearances; every other
    // property must be dynamic. A property that changes from one kind to the other needs this line
    // and the total below updated together.
    const bool fixed = p.name == "--brand" || p.name == "--on-brand" || p.name == "--leaf";
    EXPECT_EQ(p.color.isDynamic(), !fixed) << p.name;
    // Adding a bool counts 1 for a dynamic colour and 0 for a fixed one.
    withDark += p.color.isDynamic();
  }
  // Sixteen properties less the three fixed ones. The total also catches a fixed name missing from
  // the list: if a dynamic property took the place of --leaf, each check in the loop would pass,
  // but the count would be 14.
  EXPECT_EQ(withDark, 13);
  // The page's short names differ from the token names: --ink carries brandInk and --wash carries
  // brandWash. The colours are compared whole, not resolved for one appearance.
  EXPECT_EQ(properties[8].name, "--ink");
  EXPECT_EQ(properties[8].color, MVColor::brandInk);
  EXPECT_EQ(properties[9].name, "--wash");
  EXPECT_EQ(properties[9].color, MVColor::brandWash);
}

// mix takes the two colours, then how far to go towards the second one in light and in dark. The
// cases cover both ends of the range and one step between.
TEST(Palette, MixBlendsPerAppearanceAndIsOpaque) {
  // Half transparent on purpose, to show that its opacity does not carry over into the mix.
  const ui::Color half = ui::Color::hex(0x00FF00, 0.5);
  const ui::Color base = adaptiveColor(0x000000, 0xFFFFFF);
  // With an amount of 0 the base comes back in each appearance, so the result still differs
  // between light and dark.
  const ui::Color none = MVPalette::mix(base, half, 0, 0);
  EXPECT_EQ(light(none), "#000000");
  EXPECT_EQ(dark(none), "#FFFFFF");
  const ui::Color all = MVPalette::mix(base, half, 1, 1);
  EXPECT_EQ(light(all), "#00FF00");  // opaque although the second colour is not
  EXPECT_EQ(dark(all), "#00FF00");
  // Different amounts for the two appearances show which argument serves which: light takes 0.25
  // and dark 0.5.
  const ui::Color quarter = MVPalette::mix(base, ui::Color::hex(0xFFFFFF), 0.25, 0.5);
  // A quarter of the way from black to white is 63.75 of 255, which rounds to 64, or 0x40. Had
  // light used the dark amount, the result would have been near #808080.
  EXPECT_EQ(light(quarter), "#404040");
  // In dark the base is already white, so moving towards white leaves it unchanged.
  EXPECT_EQ(dark(quarter), "#FFFFFF");
}

// Covers the conversion from raw words, the scheme and symbol of each choice, the key text, and
// the listing of the cases.
TEST(Appearance, WordsSchemesAndSymbols) {
  EXPECT_EQ(platform::fromRawValue<MVAppearance>("light"), MVAppearance::light);
  EXPECT_EQ(platform::fromRawValue<MVAppearance>("dark"), MVAppearance::dark);
  // The raw word is shorter than the name of the case: auto is accepted, and automatic is refused
  // below.
  EXPECT_EQ(platform::fromRawValue<MVAppearance>("auto"), MVAppearance::automatic);
  // Matching is exact. A capital letter, the case's own name or a trailing space gives no value
  // rather than a near match, so the caller has to handle nullopt.
  for (const char* word : {"Light", "", "automatic", "system", "dark "})
    EXPECT_EQ(platform::fromRawValue<MVAppearance>(word), std::nullopt) << word;
  EXPECT_EQ(colorScheme(MVAppearance::light), ui::ColorScheme::light);
  EXPECT_EQ(colorScheme(MVAppearance::dark), ui::ColorScheme::dark);
  // Automatic names neither scheme, so callers get nullopt and must not assume that a scheme is
  // present.
  EXPECT_EQ(colorScheme(MVAppearance::automatic), std::nullopt);
  EXPECT_EQ(systemImage(MVAppearance::light), "sun.max");
  EXPECT_EQ(systemImage(MVAppearance::dark), "moon");
  EXPECT_EQ(systemImage(MVAppearance::automatic), "iphone");
  EXPECT_EQ(MVAppearanceKey, "appearance.mode");
  const auto cases = platform::allCases<MVAppearance>();
  EXPECT_EQ(cases.size(), 3u);
  // Automatic is listed last, so a case added after it, or a change in their order, fails here.
  EXPECT_EQ(cases.back(), MVAppearance::automatic);
}

}  // namespace
}  // namespace MarvaneDesign
