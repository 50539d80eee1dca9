/*
 * Checks the hero card and its waiting twin by laying them out at set widths and reading back
 * frames, colours and group opacities. One helper builds the card for most tests, with a clear
 * rectangle in the mascot's place so that its position can be measured exactly. The waiting card
 * is drawn at both ends of its breath.
 */
#include "agent/screens/garden/garden_hero.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/garden/garden_hero_waiting.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

// The ember is a clear 90 by 100 box with an identifier: it paints nothing that could upset the
// colour checks, yet its frame can be found.
MVGardenHero hero(std::string total) {
  return {.eyebrow = "your garden",
          .total = std::move(total),
          .unit = "days",
          .line = "Your longest stretch yet",
          .description = "34 days grown",
          .ember = ui::fill(ui::Rectangle(), ui::Color::clear())
                       .frame(90, 100)
                       .accessibilityIdentifier("ember")};
}

TEST(GardenHero, PutsTotalAndUnitSideBySideWhenTheyFitElseOneOverTheOther) {
  struct Case {
    double width;
    bool sideBySide;
  };
  // The words have the width less 18 and 160: "34" at 52 points is 52 wide, "days" at 20 is 40.
  const Case cases[] = {{400, true}, {178 + 52 + 6 + 40, true}, {178 + 60, false}};
  // Side by side the words need 52 + 6 + 40 = 98 points. The second width, 276, leaves exactly
  // that and must still fit; the third, 238, leaves 60 and must stack.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(hero("34")).frame(c.width, std::nullopt), {.size = {c.width, 400}});
    const ui::Rect total = h.get(ui::Query::text("34")).frame();
    const ui::Rect unit = h.get(ui::Query::text("days")).frame();
    if (c.sideBySide) {
      EXPECT_NEAR(unit.x, total.x + total.width + 6, 1e-9) << c.width;
    } else {
      // Stacked, the unit shares the total's leading edge and starts right at its bottom, with no
      // gap.
      EXPECT_NEAR(unit.x, total.x, 1e-9) << c.width;
      EXPECT_NEAR(unit.y, total.y + total.height, 1e-9) << c.width;
    }
    const auto eyebrow = h.get(ui::Query::text("your garden"));
    EXPECT_EQ(eyebrow.frame().x, 18);
    // In capitals, and onto a second line when the words' room is narrow.
    const auto lines = eyebrow.linesShown();
    // The query finds the text as it was given, while the lines shown carry the capitals.
    EXPECT_EQ(lines.front().substr(0, 4), "YOUR");
    EXPECT_LE(lines.size(), 2U);
  }
}

TEST(GardenHero, IsOneElementWithItsMascotInTheCorner) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(hero("34")).frame(360, std::nullopt).accessibilityIdentifier("hero"),
             {.size = {360, 400}});
  const ui::Rect card = h.get(ui::Query::testId("hero")).frame();
  EXPECT_EQ(card.height, 174);
  // The mascot keeps 14 points from the right and bottom edges, which puts its corner at (256, 60)
  // in the 360 by 174 card.
  EXPECT_EQ(h.get(ui::Query::testId("ember")).frame(),
            ui::Rect(360 - 14 - 90, 174 - 14 - 100, 90, 100));
  const auto& element = h.get(ui::Query::label("34 days grown")).element();
  // No children means the total, unit and line are not read out again one by one after the
  // description.
  EXPECT_TRUE(element.children.empty());
}

TEST(GardenHero, DimsItsHillsInTheDark) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(hero("34")).frame(360, std::nullopt),
                           {.size = {360, 400}, .appearance = scheme});
    const testkit::Painted painted(h);
    // The card's own fill changes with the scheme, which shows that the appearance reached the
    // view before the hills are judged.
    EXPECT_TRUE(painted.fills.contains(scheme == ui::ColorScheme::dark ? "#262529" : "#F3FAE6"));
    // The hills are the kit's; their group stands at 40 % in the dark.
    bool dimmed = false;
    for (const auto& item : h.displayList()) {
      const auto* group = std::get_if<ui::BeginGroup>(&item.content);
      // Any group at 0.4 counts, so in the light no group at all may have that opacity.
      if (group && std::abs(group->opacity - 0.4) < 1e-9) dimmed = true;
    }
    EXPECT_EQ(dimmed, scheme == ui::ColorScheme::dark);
  }
}

TEST(GardenHeroWaiting, BreathesItsBarAndIsReadAsItsLine) {
  for (const double breath : {0.0, 1.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVGardenHeroWaiting{.eyebrow = "Your garden",
                                                        .line = "Counting your days",
                                                        .breath = breath,
                                                        .ember = ui::Text("ember")})
                               .frame(360, std::nullopt),
                           {.size = {360, 400}});
    EXPECT_TRUE(h.get(ui::Query::label("Counting your days")).element().children.empty());
    const auto bars = testkit::fillOpacities(h, "#E4F4C8");
    // This stops the test before bars[0] would read from an empty list.
    ASSERT_FALSE(bars.empty());
    // The bar's opacity runs from 0.45 at breath 0 to full at 1, so it never vanishes between
    // breaths.
    EXPECT_NEAR(bars[0], breath == 0 ? 0.45 : 1, 1e-9);
  }
}

}  // namespace
}  // namespace MarvaneGarden
