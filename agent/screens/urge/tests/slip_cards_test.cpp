// The slip flow's read-only cards (fact card, fact row, stat card) and the goal card: their
// measures, tiles by hue, one element each, and the goal bar's share for odd progress.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/fact_card.hpp"
#include "agent/screens/urge/fact_row.hpp"
#include "agent/screens/urge/goal_card.hpp"
#include "agent/screens/urge/stat_card.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using Hue = MarvaneDesign::MVIconTile::Hue;
using ui::Query;
using urge_testing::fillHex;

// Shows the fact card, the fact row, the stat card and the goal card in frames of known size and
// compares their tiles, texts and accessibility elements with the design tokens or with fixed
// measures. The tests look for parts by identifier; "raised" marks a lifted surface, so its
// absence shows that a row lies flat. The goal card is checked twice over, once through its static
// share function and once through the width of the bar as drawn. This label is long enough to take
// more than two lines in half a row.
constexpr const char* kLongLabel =
    "days in a row, the longest you have held on since you started this, and it counts";

TEST(FactCardTest, TheCardIsGreyTiledRaisedAndReadAsOne) {
  ui::testkit::ViewFixture f;
  // One fixture serves both schemes, and the expected tile colour is resolved for the same scheme
  // as the view, so a colour fixed for light would fail in dark.
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness h = f.show(ui::View(MVFactCard{.title = "Slips are data",
                                               .line = "Each one shows a trigger.",
                                               .systemImage = "sparkles"})
                               .accessibilityIdentifier("card"),
                           {.size = {358, 300}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("card")).frame().width, 358);
    EXPECT_EQ(fillHex(h, "fact.tile"), MarvaneDesign::MVColor::sunk.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::testId("fact.tile")).frame(), ui::Rect(14, 14, 38, 38));
    // The title starts after the padding of 14, the 38-point tile and a gap of 12, at 64.
    EXPECT_EQ(h.get(Query::text("Slips are data")).frame().x, 14 + 38 + 12);
    ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
    // Title and line are joined by a comma into one label, so the card is read in a single step.
    EXPECT_EQ(h.accessibilityTree().children[0].label, "Slips are data, Each one shows a trigger.");
  }
}

TEST(FactRowTest, EachHueTintsTheTileAndTheRowLiesFlat) {
  ui::testkit::ViewFixture f;
  for (const Hue hue : {Hue::brand, Hue::leaf, Hue::sun, Hue::coral, Hue::sky, Hue::night}) {
    // Tint and ink come from the same call, so each hue is checked as a pair: the tint fills the
    // tile and the ink colours its symbol.
    const auto colours = MarvaneDesign::MVIconTile::colors(hue);
    ui::Harness h = f.show(MVFactRow{.title = "Night is hardest",
                                     .line = "Most slips come after 23:00.",
                                     .systemImage = "moon.fill",
                                     .hue = hue},
                           {.size = {358, 200}});
    EXPECT_EQ(fillHex(h, "fact.tile"), colours.tint.resolve(ui::ColorScheme::light).hex());
    EXPECT_EQ(urge_testing::symbolHex(h, "moon.fill"),
              colours.ink.resolve(ui::ColorScheme::light).hex());
    // The row has no raised surface of its own, unlike the stat cards, whose tiles are found by
    // this same identifier.
    EXPECT_EQ(h.count(Query::testId("raised")), 0u);
    EXPECT_GE(h.get(Query::testId("fact.tile")).frame().y, 8);
  }
}

TEST(StatCardTest, TilesShareTheWidthKeepTheirHeightAndGrowWithALongLabel) {
  ui::testkit::ViewFixture f;
  // The lambda fixes the symbol and the hue, so the two tiles differ only in their texts and any
  // difference in height comes from the label.
  auto stat = [](const char* value, const char* label) {
    return ui::View(
        MVStatCard{.value = value, .label = label, .systemImage = "flame", .hue = Hue::leaf});
  };
  ui::Harness h =
      f.show(ui::HStack({.spacing = 10}, {stat("23", "days, your longest"), stat("4", kLongLabel)}),
             {.size = {358, 400}});
  const ui::Rect shortTile = h.get(Query::testId("raised", 0)).frame();
  const ui::Rect longTile = h.get(Query::testId("raised", 1)).frame();
  // The gap of 10 leaves 348 points, 174 for each tile, whatever the length of its label.
  EXPECT_EQ(shortTile.width, (358 - 10) / 2.0);
  EXPECT_GE(shortTile.height, 104);
  // The 104 points are a minimum and not a fixed height: the long label pushes its tile beyond
  // them.
  EXPECT_GT(longTile.height, 104);
  // More than two lines shows that the label is not capped in the way a caption might be, so the
  // card grows and no words are lost.
  EXPECT_GT(h.get(Query::text(kLongLabel)).linesShown().size(), 2u);
  EXPECT_EQ(h.get(Query::testId("stat.tile", 0)).frame().size(), (ui::Size{26, 26}));
  // The small tile is held to the far edge with 12 points of padding, so its place does not depend
  // on the width of the figure.
  EXPECT_EQ(h.get(Query::testId("stat.tile", 0)).frame().maxX(), shortTile.maxX() - 12);
  EXPECT_EQ(h.get(Query::text("23")).frame().y, 12);  // the figure stays at the top
  ASSERT_EQ(h.accessibilityTree().children.size(), 2u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "23, days, your longest");
}

TEST(StatCardTest, ALongFigureStaysOnOneLineShrunkBeforeItIsCut) {
  ui::testkit::ViewFixture f;
  const char* figure = "1,234,567,890 minutes";
  ui::Harness h = f.show(MVStatCard{.value = figure, .label = "saved", .systemImage = "timer"},
                         {.size = {160, 300}});
  EXPECT_EQ(h.get(Query::text(figure)).linesShown().size(), 1u);
  // The figure has to give way in a card only 160 wide; the tile keeps its full 26 points and is
  // not squeezed to make room.
  EXPECT_EQ(h.get(Query::testId("stat.tile")).frame().size(), (ui::Size{26, 26}));
}

TEST(GoalCardTest, TheBarShowsTheShareOfAnyProgressAndTheCardReadsAsOne) {
  // The share is the progress held between 0 and 1. Below zero gives 0, 1.7 and infinity give 1,
  // and not-a-number gives 0, which needs its own care because every ordered comparison with it is
  // false.
  struct Case {
    double progress, share;
  } cases[] = {{-0.5, 0},
               {0.42, 0.42},
               {1.7, 1},
               {std::numeric_limits<double>::quiet_NaN(), 0},
               {std::numeric_limits<double>::infinity(), 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(MVGoalCard::filled(c.progress), c.share) << c.progress;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVGoalCard{.title = "Reach a glow",
                                      .stageName = "Glow",
                                      .stage = MarvaneCore::EmberStage::glow,
                                      .progress = c.progress,
                                      .line = "4 more days to your next stage"},
                           {.size = {358, 300}});
    const ui::Rect track = h.get(Query::testId("progress-track")).frame();
    // The fill is looked up as an optional because it may be missing when there is no progress,
    // and a missing fill then counts as a width of 0.
    const auto fill = h.find(Query::testId("progress-fill"));
    // Any share above zero gets at least 8 points, so a small start stays visible. On a track of
    // 300, for example, 0.42 gives 126, while 0.01 would give 3 and is raised to 8.
    EXPECT_NEAR(fill ? fill->frame().width : 0,
                c.share > 0 ? std::max(track.width * c.share, 8.0) : 0, 1e-6)
        << c.progress;
    EXPECT_EQ(h.accessibilityTree().children.size(), 1u);
  }
}

TEST(GoalCardTest, ALongTitleAndStageNameKeepApartAndTheLineWraps) {
  ui::testkit::ViewFixture f;
  const char* line =
      "Four more days and Duvaz grows into a glow, warm enough to light the way home";
  ui::Harness h = f.show(MVGoalCard{.title = "Reach the glow that lights the whole long path",
                                    .stageName = "Glow, the third stage",
                                    .stage = MarvaneCore::EmberStage::glow,
                                    .progress = 0.5,
                                    .line = line},
                         {.size = {300, 400}});
  // At 300 points the two texts compete for the row, so the stage name must start at least 4
  // points after the title's end and may not run into it.
  EXPECT_GE(h.get(Query::text("Glow, the third stage")).frame().x -
                h.get(Query::text("Reach the glow that lights the whole long path")).frame().maxX(),
            4);
  EXPECT_GT(h.get(Query::text(line)).linesShown().size(), 1u);
  EXPECT_EQ(fillHex(h, "goal.tile"), "#E4F4C8");
}

}  // namespace
}  // namespace MarvaneUrge
