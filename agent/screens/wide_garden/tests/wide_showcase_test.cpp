/*
 * Checks the showcase card: the height of its art area, its look under the pointer with and
 * without reduced motion, and how it is read. All tests show the card from one helper, which
 * varies only the least and the largest art height. The art there stretches to any height but is
 * at most 60 wide, so the height of its frame is the height the card gave it.
 */
#include "agent/screens/wide_garden/wide_showcase.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

MVWideShowcase showcaseForTest(double artHeight, std::optional<double> artMaxHeight) {
  return {.title = "Your shop",
          .line = "Pots and seeds for your plant",
          .artHeight = artHeight,
          .artMaxHeight = artMaxHeight,
          .art = ui::fill(ui::Circle(), ui::Color::white())
                     .frame({.maxWidth = 60, .maxHeight = ui::infinity})
                     .accessibilityIdentifier("showcase.art")};
}

TEST(WideShowcase, TheArtAreaTakesItsHeightBetweenTheTwoBounds) {
  struct Case {
    const char* name;
    double artHeight;
    std::optional<double> artMaxHeight;
    double shown;
  };
  const Case cases[] = {
      {"no largest", 140, std::nullopt, 140},
      {"a largest below the least", 140, 100, 140},
      {"room up to the largest", 140, 400, 400 - 12 - 6 * 2 - 22},
  };
  // A largest height of 100 under a least of 140 is overruled, and the art keeps 140, just as it
  // does with no largest at all.
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(showcaseForTest(c.artHeight, c.artMaxHeight)).frame(320, 400),
                    {.size = {320, 400}});
    const double art = h.get(Query::testId("showcase.art")).frame().height;
    // With a largest height above the least, the result depends on the room that the texts and
    // padding leave, so it is checked as a range: over 140 and up to 400.
    if (c.artMaxHeight && *c.artMaxHeight > c.artHeight) {
      EXPECT_GT(art, c.artHeight) << c.name;
      EXPECT_LE(art, *c.artMaxHeight) << c.name;
    } else {
      EXPECT_EQ(art, c.shown) << c.name;
    }
  }
}

TEST(WideShowcase, UnderThePointerTheBorderTurnsVioletAndTheCardRisesUnlessMotionIsReduced) {
  for (bool reduced : {false, true}) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(showcaseForTest(140, std::nullopt)).frame(300, 260),
                    {.size = {320, 300}, .reduceMotion = reduced});
    // The display list is read anew at each call, so the same lambda gives the border before and
    // after the pointer arrives.
    const auto border = [&]() -> std::optional<ui::StrokeItem> {
      for (const auto& item : h.displayList())
        if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) return *s;
      return std::nullopt;
    };
    ASSERT_TRUE(border());
    EXPECT_EQ(ui::solidColor(border()->paint)->hex(), "#E8E6F0");
    h.input().pointerMove({150, 200}, 1);
    h.update();
    f.clock.advance(1);  // the spring settles
    h.update();
    EXPECT_EQ(ui::solidColor(border()->paint)->hex(), "#A08CF373") << reduced;  // 0.45
    EXPECT_EQ(border()->style.lineWidth, 1.5) << reduced;
    // The offsets around the title's drawing: the lift, or none.
    EXPECT_DOUBLE_EQ(h.get(Query::text("Your shop")).drawTransform().ty, reduced ? 0 : -4)
        << reduced;
  }
}

TEST(WideShowcase, ReadsTheTitleAndTheLineAsOne) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(showcaseForTest(140, std::nullopt)), {.size = {320, 300}});
  const auto& cards = h.accessibilityTree().children;
  ASSERT_EQ(cards.size(), 1U);
  // The texts are searched for inside the label, so the way they are joined is left open.
  EXPECT_NE(cards[0].label.find("Your shop"), std::string::npos);
  EXPECT_NE(cards[0].label.find("Pots and seeds"), std::string::npos);
  EXPECT_TRUE(cards[0].children.empty());
}

}  // namespace
}  // namespace MarvaneWideGarden
