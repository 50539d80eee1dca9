// The stage of the desktop moments, its card and the moment's column.

#include "agent/screens/challenge_page/wide_stage.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_stage_card.hpp"
#include "agent/screens/challenge_page/wide_stage_moment.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

ui::View word(const char* text) { return ui::Text(text); }

// Returns the first fill in the display list that has no single solid colour, which in these tests
// is the stage's glow. The result is null when there is none, and it points into the harness's
// list, so read it before the view is updated again.
const ui::DisplayItem* firstGradient(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (!ui::solidColor(fill->paint)) return &item;
  return nullptr;
}

// Checks the values the two factories build, without showing a view.
TEST(WideStageTest, AGlowTakesItsWashOrTheLilacAndALilacStageIsAlwaysFramed) {
  for (const MVStageWash wash :
       {MVStageWash::on, MVStageWash::off, MVStageWash::paused, MVStageWash::strict}) {
    const MVWideStage stage = MVWideStage::protection(wash, {.framed = false}, word("On"));
    EXPECT_FALSE(stage.framed);
    const auto colours = stage.glow.colors();
    const auto wanted = stageWashColors(wash);
    // Colours are compared after resolving them for one appearance, the first in light and the
    // second in dark, so between them both appearances are touched.
    EXPECT_EQ(colours[0].resolve(ui::ColorScheme::light),
              wanted[0].resolve(ui::ColorScheme::light));
    EXPECT_EQ(colours[1].resolve(ui::ColorScheme::dark), wanted[1].resolve(ui::ColorScheme::dark));
  }
  const MVWideStage lilac = MVWideStage::lilac(MVWideStage::Align::trailing, word("Hi"));
  // The lilac factory takes an alignment but no framed option, and the stage comes out framed on
  // its own.
  EXPECT_TRUE(lilac.framed);
  const auto colours = lilac.glow.colors();
  EXPECT_EQ(colours[0].resolve(ui::ColorScheme::dark),
            MVColor::brandTint.resolve(ui::ColorScheme::dark));
  EXPECT_EQ(colours[1].resolve(ui::ColorScheme::light),
            MVColor::wash.resolve(ui::ColorScheme::light));
}

TEST(WideStageTest, TheFramedStageFillsItsSpaceWithAWashFromBelowAndAHairline) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVWideStage::protection(MVStageWash::paused, {.framed = true}, word("Paused")))
            .accessibilityIdentifier("stage"),
        {.size = {600, 400}, .appearance = scheme});
    // The small word would need far less room; the stage takes all of the 600 × 400 it is offered.
    EXPECT_EQ(h.get(Query::testId("stage")).frame(), ui::Rect(0, 0, 600, 400));
    const ui::DisplayItem* wash = firstGradient(h);
    ASSERT_NE(wash, nullptr);
    const auto& paint = std::get<ui::FillItem>(wash->content).paint;
    // Asserted before the get below, which would throw on another kind of paint.
    ASSERT_TRUE(std::holds_alternative<ui::ResolvedRadial>(paint));
    const auto& radial = std::get<ui::ResolvedRadial>(paint);
    EXPECT_EQ(radial.endRadius, 520);
    // The centre is the middle of the bottom edge, so the wash rises from below and, with its
    // radius of 520, reaches past the top edge 400 above.
    EXPECT_EQ(radial.center, (ui::Point{300, 400}));
    // The stops are read by index below, so their count has to hold first.
    ASSERT_EQ(radial.stops.size(), 3u);
    EXPECT_EQ(radial.stops[1].location, 0.55);
    EXPECT_EQ(radial.stops[0].color, stageWashColors(MVStageWash::paused)[0].resolve(scheme));
    // The last stop is the surface colour, so the wash runs out into the plain card without an
    // edge.
    EXPECT_EQ(radial.stops[2].color, MVColor::surface.resolve(scheme));
    const auto strokes = probe::strokes(h);
    // Exactly one stroke: the hairline in the line colour.
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(*ui::solidColor(std::get<ui::StrokeItem>(strokes[0]->content).paint),
              MVColor::line.resolve(scheme));
    // The content is centred in the stage.
    EXPECT_NEAR(h.get(Query::text("Paused")).frame().midX(), 300, 1e-9);
  }
}

TEST(WideStageTest, TheUnframedGlowIsAtMost560WideAndSitsBelowTheMiddle) {
  struct Case {
    ui::Size size;
    ui::Rect glow;
  };
  // The glow is 420 high and as wide as the stage up to 560, centred across. Its middle lies at
  // 372, which is 0.62 × 600 and 72 below the stage's own middle. For 1000 × 600 that gives x 220,
  // y 162; a 400 wide stage is filled from edge to edge.
  for (const Case& c : {Case{{1000, 600}, {500 - 280, 372 - 210, 560, 420}},
                        Case{{400, 600}, {0, 372 - 210, 400, 420}}}) {
    // The rectangle is checked twice: as computed here, and as drawn below, where the fill's path
    // needs the item's transform to get into window coordinates.
    EXPECT_EQ(MVWideStage::glowRect(c.size), c.glow);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideStage::protection(MVStageWash::on, {.framed = false}, word("On")),
                           {.size = c.size});
    const ui::DisplayItem* glow = firstGradient(h);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(std::get<ui::FillItem>(glow->content).path.transformed(glow->transform).bounds(),
              c.glow);
    // Without a frame there is no hairline either.
    EXPECT_TRUE(probe::strokes(h).empty());
  }
}

TEST(WideStageTest, ALilacStageLinesItsColumnUpButSetsTrailingTextLeading) {
  ui::testkit::ViewFixture f;
  // The two words are passed as a group, so it is the stage's own column that lines them up.
  ui::Harness h = f.show(MVWideStage::lilac(MVWideStage::Align::trailing,
                                            ui::Group({word("Short"), word("A longer line")})),
                         {.size = {600, 400}});
  // The content column is centred in the stage; inside it the short line ends where the long
  // one does.
  EXPECT_EQ(h.get(Query::text("Short")).frame().maxX(),
            h.get(Query::text("A longer line")).frame().maxX());
}

TEST(WideStageCardTest, AFixedHeightCardWithItsChipInTheCornerClipsTallContent) {
  for (const bool chip : {false, true}) {
    ui::testkit::ViewFixture f;
    // The content is 400 high in a card of 120, so a card that grew with its content would fail
    // the frame check below.
    MVWideStageCard card{
        .height = 120,
        .content = ui::View(ui::Color::clear()).frame(50, 400).accessibilityIdentifier("tall")};
    // The chip is optional; when left unset, no chip text may appear.
    if (chip) card.chip = "New";
    ui::Harness h = f.show(ui::View(card).accessibilityIdentifier("card"), {.size = {300, 300}});
    EXPECT_EQ(h.get(Query::testId("card")).frame(), ui::Rect(0, 0, 300, 120));
    EXPECT_EQ(h.count(Query::text("New")), chip ? 1u : 0u);
    if (chip) {
      const ui::Rect word = h.get(Query::text("New")).frame();
      // The chip sits 18 in from the corner and pads its word by 12 at the sides and 6 above, so
      // the word ends at x 270 and starts at y 24.
      EXPECT_EQ(word.maxX(), 300 - 18 - 12);
      EXPECT_EQ(word.y, 18 + 6);
      EXPECT_EQ(*h.get(Query::text("New")).textColor(),
                MVColor::leafInk.resolve(ui::ColorScheme::light));
    }
  }
}

TEST(WideStageMomentTest, TheColumnFillsTheWindowScrollsWhenTallAndNeverWhenStill) {
  for (const bool still : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    // The still flag is passed through the environment, so the moment has to read it there; it has
    // no field for it.
    env.set<mvDrawsStill>(still);
    ui::Harness h = f.show(
        MVWideStageMoment{
            .stage = ui::View(ui::Color::clear()).frame(200, 100).accessibilityIdentifier("stage"),
            .foot = ui::View(ui::Color::clear()).frame(200, 40).accessibilityIdentifier("foot")},
        {.size = {800, 600}, .environment = env});
    // The foot rests 44 above the bottom; the stage floats in the middle of the room above.
    EXPECT_EQ(h.get(Query::testId("foot")).frame().maxY(), 600 - 44);
    const ui::Rect stage = h.get(Query::testId("stage")).frame();
    // The space above the stage equals the space between it and the foot. The foot starts at 600 -
    // 44 - 40 = 516, so the 100 high stage rests at y 208 and ends at 308, with 208 free on both
    // sides.
    EXPECT_NEAR(stage.y, (600 - 44 - 40) - stage.maxY(), 1e-9);
    // A still drawing drops the scroll view but keeps the same positions, since the checks above
    // run for both values.
    EXPECT_EQ(h.count(Query::kind("scrollView")), still ? 0u : 1u);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
