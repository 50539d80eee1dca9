/*
 * Checks the garden pot card, its ribbon chip and the seed bed by laying each out in a view
 * fixture and reading back frames, painted colours, text opacity and accessibility elements.
 * bestPot supplies a complete card, and a test alters just the fields it is about before showing
 * it. Where a table of cases drives a loop, the fixture is built inside the loop, so one case
 * leaves nothing behind for the next. Several expected sizes and positions are written as sums of
 * paddings, words and gaps, so a change to one part shows which term has to follow.
 */
#include "agent/screens/garden/garden_pot.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/garden/seed_bed.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

using MarvaneDesign::MVPlantStage;

// Both ribbon fields are set, so the chip shows unless a test clears one of them. The description
// is what the accessibility queries look up, while "34" and "Best" are found as drawn text.
MVGardenPot bestPot() {
  return {.stage = MVPlantStage::bloom,
          .days = "34",
          .sub = "days clean",
          .ribbon = MVPotRibbon::best,
          .ribbonText = "Best",
          .description = "Best stretch, 34 days"};
}

using testkit::Painted;

// The width is whatever the frame offers; the height follows the content but has a floor. 102 + 6
// + 21.25 + 6 + 15 is 150.25, below 156, so both standard cases come to 156 + 22 = 178. At 1.5 the
// words scale but the plant and the gaps do not, giving 168.375 + 22 = 190.375.
TEST(GardenPot, FillsItsWidthAndGrowsWithTheTextSize) {
  struct Case {
    double width, textScale;
    ui::Size frame;
  };
  // The plant (102) and the words (21.25 and 15, 6 apart) fit the 156 minimum at the standard
  // size; at 1.5 the words push the card taller. Padding 10 over and 12 under.
  const Case cases[] = {{160, 1, {160, 178}},
                        {240, 1, {240, 178}},
                        {160, 1.5, {160, 102 + 6 + 31.875 + 6 + 22.5 + 22}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(bestPot()).frame(c.width, std::nullopt).accessibilityIdentifier("pot"),
               {.size = {c.width, 400}, .textScale = c.textScale});
    EXPECT_EQ(h.get(ui::Query::testId("pot")).frame().size(), c.frame) << c.width;
  }
}

// A ribbon without words and words without a ribbon both draw no chip, so a caller may leave
// either one unset.
TEST(GardenPot, ShowsItsChipOnlyWithBothRibbonAndWords) {
  struct Case {
    std::optional<MVPotRibbon> ribbon;
    std::optional<std::string> text;
    bool chip;
  };
  const Case cases[] = {{MVPotRibbon::best, "Best", true},
                        {MVPotRibbon::now, std::nullopt, false},
                        {std::nullopt, "Best", false},
                        {std::nullopt, std::nullopt, false}};
  for (const Case& c : cases) {
    MVGardenPot pot = bestPot();
    pot.ribbon = c.ribbon;
    pot.ribbonText = c.text;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
    // Counting instead of getting the text makes absence a result that can be compared, with 0 for
    // no chip.
    EXPECT_EQ(h.count(ui::Query::text("Best")), c.chip ? 1U : 0U);
  }
}

TEST(GardenPot, PinsItsChipToTheLeadingCornerInEitherDirection) {
  // The chip (59 wide: 8, the crown 12, 5, the words 24, 10) lies on the leading corner before
  // it is moved in; right to left its pieces run the other way.
  struct Case {
    ui::LayoutDirection direction;
    double wordsX;
  };
  // Left to right the words start at 25, after the padding, the crown and the gap. Right to left
  // the chip's left edge is at 160 - 59 = 101 and the words come first after the padding of 10, so
  // they start at 111.
  const Case cases[] = {{ui::LayoutDirection::leftToRight, 8 + 12 + 5},
                        {ui::LayoutDirection::rightToLeft, 160 - 59 + 10}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(bestPot()).frame(160, std::nullopt),
                           {.size = {160, 400}, .direction = c.direction});
    const ui::Rect words = h.get(ui::Query::text("Best")).frame();
    EXPECT_NEAR(words.x, c.wordsX, 1e-9);
  }
}

// The lip is looked for among the fills and the border among the strokes. A best ribbon leaves the
// plain colours. The growing pair is the same in light and dark, while the plain colour goes from
// #DBD8E6 to #37363C.
TEST(GardenPot, ItsLipAndBorderSayWhetherItGrowsOrIsNew) {
  struct Case {
    bool growing;
    std::optional<MVPotRibbon> ribbon;
    ui::ColorScheme scheme;
    const char *lip, *border;
  };
  const Case cases[] = {
      {true, MVPotRibbon::new_, ui::ColorScheme::light, "#5957BC", "#A08CF3"},  // growing wins
      {true, std::nullopt, ui::ColorScheme::dark, "#5957BC", "#A08CF3"},
      {false, MVPotRibbon::new_, ui::ColorScheme::light, "#6A9E25", "#7DB82F"},
      {false, MVPotRibbon::best, ui::ColorScheme::light, "#DBD8E6", "#DBD8E6"},
      {false, std::nullopt, ui::ColorScheme::dark, "#37363C", "#37363C"},
  };
  for (const Case& c : cases) {
    MVGardenPot pot = bestPot();
    pot.growing = c.growing;
    pot.ribbon = c.ribbon;
    // The card without an action has to come first, because the action set in the second pass
    // stays on pot. Both passes expect the same colours: becoming a button must not change how the
    // card is painted.
    for (const bool pressable : {false, true}) {
      if (pressable) pot.action = [] {};
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(pot).frame(160, std::nullopt),
                             {.size = {160, 400}, .appearance = c.scheme});
      const Painted drawn(h);
      EXPECT_TRUE(drawn.fills.contains(c.lip)) << c.lip << (pressable ? " button" : "");
      EXPECT_TRUE(drawn.strokes.contains(c.border)) << c.border << (pressable ? " button" : "");
      EXPECT_TRUE(drawn.fills.contains(MarvaneDesign::MVColor::surface.resolve(c.scheme).hex()));
    }
  }
}

// The card is a single element under its description, so the words inside it are not read
// separately. The action decides the button trait and clickLabel becomes the hint; the label and
// then the action are taken away from the same pot between shows.
TEST(GardenPot, IsOneElementAndAButtonOnlyWithAnAction) {
  int opened = 0;
  MVGardenPot pot = bestPot();
  pot.clickLabel = "Opens the stretch";
  // The lambda counts through a reference, so opened must outlive the harness that runs it.
  pot.action = [&] { ++opened; };
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
  const auto& element = h.get(ui::Query::label("Best stretch, 34 days")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(element.hint, "Opens the stretch");
  EXPECT_TRUE(element.children.empty());
  EXPECT_TRUE(h.tap(ui::Query::label("Best stretch, 34 days")));
  EXPECT_EQ(opened, 1);

  pot.clickLabel.reset();
  ui::Harness unlabelled = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
  EXPECT_EQ(unlabelled.get(ui::Query::label("Best stretch, 34 days")).element().hint, "");

  pot.action = nullptr;
  ui::Harness still = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
  const auto& plain = still.get(ui::Query::label("Best stretch, 34 days")).element();
  EXPECT_FALSE(plain.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_EQ(plain.hint, "");
}

// At 0 the words are already laid out and can be found, only with opacity 0; that is why the first
// query succeeds.
TEST(GardenPot, GrowingFromTheSeedFadesTheWordsIn) {
  MVGardenPot pot = bestPot();
  pot.grow = 0;
  ui::testkit::ViewFixture f;
  ui::Harness start = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
  EXPECT_EQ(start.get(ui::Query::text("34")).opacity(), 0);
  pot.grow = 1;
  ui::Harness done = f.show(ui::View(pot).frame(160, std::nullopt), {.size = {160, 400}});
  EXPECT_EQ(done.get(ui::Query::text("34")).opacity(), 1);
}

// The crown changes the width as well as the picture. Without it the leading padding is 10 and the
// chip is 44 wide; with it the padding is 8 and the crown and its gap add 17, which makes 59. The
// corner test above relies on the same 59, so the two change together.
TEST(PotRibbonChip, TakesItsRibbonsColoursAndTheCrownForTheBest) {
  struct Case {
    MVPotRibbon ribbon;
    const char *fill, *content;
    bool crown;
    double width;  // leading padding, the words, trailing 10 (and the crown, 12, and 5)
  };
  const Case cases[] = {{MVPotRibbon::now, "#A08CF3", "#1B1433", false, 10 + 24 + 10},
                        {MVPotRibbon::best, "#FFC53D", "#19171F", true, 8 + 12 + 5 + 24 + 10},
                        {MVPotRibbon::new_, "#6A9E25", "#FFFFFF", false, 10 + 24 + 10}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVPotRibbonChip{.ribbon = c.ribbon, .text = "Best"})
                               .accessibilityIdentifier("chip"),
                           {.size = {200, 100}});
    EXPECT_EQ(h.get(ui::Query::testId("chip")).frame().size(), ui::Size(c.width, 22));
    EXPECT_EQ(h.get(ui::Query::text("Best")).textColor()->hex(), c.content);
    EXPECT_TRUE(Painted(h).fills.contains(c.fill));
    EXPECT_EQ(h.count(ui::Query::kind("symbol")), c.crown ? 1U : 0U);
  }
}

// The bed adds nothing to the accessibility tree at either end of its breath, while its first bar
// goes from half to full opacity.
TEST(SeedBed, BreathesAndSaysNothing) {
  for (const double breath : {0.0, 1.0}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVSeedBed{.breath = breath}).frame(160, std::nullopt),
                           {.size = {160, 400}});
    EXPECT_TRUE(h.accessibilityTree().children.empty());
    const auto bars = testkit::fillOpacities(h, "#E8E6F0");
    // Ends the test here on a wrong count, so that bars[0] is never read from an empty list.
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_NEAR(bars[0], breath == 0 ? 0.5 : 1, 1e-9);
  }
}

}  // namespace
}  // namespace MarvaneGarden
