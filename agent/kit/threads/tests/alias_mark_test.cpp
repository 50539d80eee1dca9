// The alias mark: its hue from the trimmed alias, its sizes, its side at larger text, and the
// ring a cut-out colour adds around the flame.

#include "agent/kit/threads/alias_mark.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/threads/tests/thread_test_support.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// Checks the mark's pure functions first (hue index, colour, side in points), then draws the mark
// and reads its display list. The colour follows from the hue index, so an alias that has no index
// must get the neutral grey instead of a hue. The side is the size's own length scaled with the
// text within limits. The drawn checks rely on fills being listed in drawing order, with the ring
// as a separate stroke.
TEST(AliasMark, TheHueComesFromTheTrimmedAlias) {
  struct Case {
    const char* alias;
    std::optional<std::int64_t> hue;
  } cases[] = {
      {"Quiet Cedar", 4},
      {"  Quiet Cedar\n", 4},
      {"\xC2\xA0Quiet Cedar\xE2\x80\xA8", 4},
      {"QUIET CEDAR", 4},
      {"quiet cedar", 4},
      {"Quiet  Cedar", 2},
      {"abc", 3},
      {"ab", 2},
      {"ba", 4},
      {"", std::nullopt},
      {" \n\t", std::nullopt},
  };
  // Outer white space is trimmed, including U+00A0 and U+2028, and letter case is ignored, so five
  // spellings give 4. Inner spaces count: doubling the one in the middle gives 2. Letter order
  // counts too, as "ab" gives 2 and "ba" gives 4.
  for (const Case& c : cases) EXPECT_EQ(MVAliasMark::hueIndex(c.alias), c.hue) << c.alias;
  ui::EnvironmentValues light, dark;
  dark.colorScheme = ui::ColorScheme::dark;
  const auto hex = [](const ui::Color& c, const ui::EnvironmentValues& env) {
    return c.resolve(env.colorScheme).hex();
  };
  EXPECT_EQ(hex(MVAliasMark::color("Quiet Cedar"), light), "#8A5A12");
  EXPECT_EQ(hex(MVAliasMark::color("abc"), light), "#A4368A");
  EXPECT_EQ(hex(MVAliasMark::color("abc"), dark), "#E191C6");
  // Three spaces trim to nothing, so there is no hue index and the colour is the grey.
  EXPECT_EQ(hex(MVAliasMark::color("   "), light), "#565266");
}

TEST(AliasMark, SizesAreSixExactSides) {
  EXPECT_EQ(MVAliasMark::fromPoints(18), MVAliasMark::Size::small);
  EXPECT_EQ(MVAliasMark::fromPoints(40), MVAliasMark::Size::s40);
  // Only an exact side names a size: 18.5 is not rounded to 18, and zero or a negative length
  // gives none.
  for (double other : {19.0, 18.5, 0.0, -18.0})
    EXPECT_FALSE(MVAliasMark::fromPoints(other)) << other;
  EXPECT_EQ(MVAliasMark::points(MVAliasMark::Size::reply), 20);
  struct Case {
    double scale, side;
  } cases[] = {{1, 20},   {0.8, 20}, {1.2, 24},
               {1.5, 30}, {3, 30},   {std::numeric_limits<double>::quiet_NaN(), 20}};
  // The scale is held between 1 and 1.5, so 1.2 gives 20 * 1.2 = 24, 3 stops at 30, and 0.8 stays
  // at 20. A scale that is not a number counts as 1.
  for (const Case& c : cases)
    EXPECT_EQ(MVAliasMark::side(MVAliasMark::Size::reply, c.scale), c.side) << c.scale;
}

TEST(AliasMark, ACutoutRingsTheFlameWithoutGrowingTheBox) {
  for (bool ringed : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVAliasMark{.alias = "abc",
                             .size = MVAliasMark::Size::post,
                             .cutout = ringed ? std::optional(ui::Color::white()) : std::nullopt})
            .accessibilityIdentifier("mark"),
        {.size = {100, 100}});
    // The frame is the same 24-point square with and without the ring, so adding a cut-out cannot
    // shift the views around the mark.
    EXPECT_EQ(h.get(ui::Query::testId("mark")).frame(), ui::Rect(0, 0, 24, 24));
    std::vector<std::string> fills;
    std::size_t strokes = 0;
    for (const auto& item : h.displayList()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        fills.push_back(std::get<ui::RGBA>(fill->paint).hex());
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) {
        ++strokes;
        // 2.5 points on the screen: half of it shows outside the flame.
        EXPECT_NEAR(s->style.lineWidth * item.transform.a, 2.5, 1e-9);
        // The flame's grid fills the box: the ring's canvas overhangs it by 1.25 each side.
        EXPECT_NEAR(item.transform.tx, 0, 1e-9);
      }
    }
    EXPECT_EQ(strokes, ringed ? 1u : 0u);
    // The ring adds a stroke and no fill. "abc" has hue 3, which is #A4368A in light.
    EXPECT_EQ(fills, (std::vector<std::string>{"#A4368A", "#FFFFFF", "#1B1433"}));
  }
}

}  // namespace
}  // namespace MarvaneDesign
