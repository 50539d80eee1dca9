/*
 * Shows one fixed hero in a view fixture and checks where its parts land, what it tells
 * accessibility and how opaque its hill is. The tests share the same hero and vary only the window
 * width or the colour scheme, so the expected positions can be plain numbers. Parts are looked up
 * through the harness by text, label or test id.
 */
#include "agent/screens/wide_garden/wide_garden_hero.hpp"

#include <gtest/gtest.h>

#include <string>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

MVWideGardenHero heroForTest() {
  return {.eyebrow = "My garden",
          .total = "128",
          .unit = "days growing in the garden",
          .line = "Your longest stretch yet",
          .description = "128 days growing, your longest stretch yet",
          .stage = ui::fill(ui::Circle(), ui::Color::white())
                       .frame(120, 120)
                       .accessibilityLabel("The plant")};
}

// The frame of the arrangement the figure row chose: the other one is built but not laid out.
ui::Rect shownFrame(ui::Harness& h, const std::string& text) {
  // A plain lookup could return the copy of the text that has no width, so the matches are walked
  // in order until one does.
  for (std::size_t n = 0; n < h.count(Query::text(text)); ++n)
    if (const ui::Rect r = h.get(Query::text(text, n)).frame(); r.width > 0) return r;
  return {};
}

TEST(WideGardenHero, KeepsItsHeightAndPutsTheUnitUnderTheFigureWhenNarrow) {
  for (double width : {900.0, 540.0}) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(heroForTest()), {.size = {width, 400}});
    const ui::Rect figure = shownFrame(h, "128");
    const ui::Rect unit = shownFrame(h, "days growing in the garden");
    // The stage ends at 212 at both widths: stacking the unit under the figure must not push it
    // down.
    EXPECT_EQ(h.get(Query::label("The plant")).frame().maxY(), 224 - 12) << width;
    EXPECT_EQ(figure.minX(), 32) << width;
    // At 900 the unit starts 10 points right of the figure; at 540 it shares the figure's left
    // edge, 32, and starts no higher than the figure's bottom.
    if (width > 700) {
      EXPECT_DOUBLE_EQ(unit.minX(), figure.maxX() + 10) << width;
    } else {
      EXPECT_DOUBLE_EQ(unit.minX(), figure.minX()) << width;
      EXPECT_GE(unit.minY(), figure.maxY()) << width;
    }
  }
}

TEST(WideGardenHero, ReadsOnlyItsDescriptionForTheTexts) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(heroForTest()), {.size = {900, 400}});
  EXPECT_TRUE(h.find(Query::label("128 days growing, your longest stretch yet")));
  EXPECT_TRUE(h.find(Query::label("The plant")));  // the stage speaks for itself
  // The description already contains the 128, so a label of its own would have it read twice.
  EXPECT_FALSE(h.find(Query::label("My garden")));
  EXPECT_FALSE(h.find(Query::label("128")));
}

TEST(WideGardenHero, DimsTheHillInTheDark) {
  for (auto [scheme, opacity] :
       {std::pair{ui::ColorScheme::light, 1.0}, std::pair{ui::ColorScheme::dark, 0.4}}) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(heroForTest()), {.size = {900, 400}, .appearance = scheme});
    EXPECT_DOUBLE_EQ(h.get(Query::testId("wide.hero.hill")).opacity(), opacity);
  }
}

}  // namespace
}  // namespace MarvaneWideGarden
