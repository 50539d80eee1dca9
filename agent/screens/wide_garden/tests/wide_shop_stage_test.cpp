/*
 * Checks the stage that shows a piece of art over a glow with a dock below it: where the art, hint
 * and dock land, how the glow is sized, how the card is drawn, and what is read aloud. The helpers
 * build a stage from art that can stretch and a dock of known height, so the expected frames
 * follow from the stage size alone. Glow and card have no identifiers, so they are found in the
 * display list by kind of paint or by drawing order.
 */
#include "agent/screens/wide_garden/wide_shop_stage.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

// A dock 84 high across the stage, padded 14 at the sides and the bottom (so 98 of the
// stage's height).
ui::View stageDockForTest() {
  return ui::fill(ui::Rectangle(), ui::Color::white())
      .frame(std::nullopt, 84)
      .accessibilityIdentifier("dock");
}

ui::View stageForTest(std::optional<std::string> hint, ui::View art) {
  return ui::View(MVWideShopStage{.hint = std::move(hint), .art = art, .dock = stageDockForTest()});
}

// With no upper limit of its own the art takes all it is offered, so its frame shows the size of
// the stage's offer.
ui::View flexibleArt() {
  return ui::fill(ui::Circle(), ui::Color::white())
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .accessibilityIdentifier("art");
}

// The radial fills of the glow, in drawing order (the disc, then the floor), with their bounds
// in the window.
struct StageGlowFill {
  ui::Rect bounds;
  ui::ResolvedRadial paint;
};
// Only radial paints are kept, which leaves out the solid card, art and dock. Path bounds are in
// the item's own coordinates, so the origin goes through the transform and the size is multiplied
// by its two scale factors. That holds as long as nothing is rotated.
std::vector<StageGlowFill> stageGlowFills(ui::Harness& h) {
  std::vector<StageGlowFill> found;
  for (const auto& item : h.displayList()) {
    const auto* fill = std::get_if<ui::FillItem>(&item.content);
    if (fill == nullptr) continue;
    const auto* radial = std::get_if<ui::ResolvedRadial>(&fill->paint);
    if (radial == nullptr) continue;
    const ui::Rect b = fill->path.bounds();
    const ui::Point o = item.transform.apply(b.origin());
    found.push_back({{o.x, o.y, b.width * item.transform.a, b.height * item.transform.d}, *radial});
  }
  return found;
}

// Without a hint the area is 502 - 12 = 490 high, so art of 400 starts at 12 + 90 / 2 = 57. A hint
// takes 15 + 12 = 27, which leaves 463 and moves the art up to 12 + 63 / 2 = 43.5. Smaller art
// keeps its size: 12 + (490 - 80) / 2 = 217.
TEST(WideShopStage, OffersTheArtAtMost400SquareCentredAboveTheDock) {
  struct Case {
    const char* name;
    std::optional<std::string> hint;
    ui::View art;
    ui::Rect artFrame;
  };
  // 900 × 600: the dock at y 502; the art area from 12 down to 502, less the hint's line (15)
  // and its 12 points below when there is one.
  const Case cases[] = {
      {"large art, no hint", std::nullopt, flexibleArt(), {250, 57, 400, 400}},
      {"large art, a hint", "Drag to turn", flexibleArt(), {250, 43.5, 400, 400}},
      {"small art stays centred",
       std::nullopt,
       ui::fill(ui::Rectangle(), ui::Color::white()).frame(100, 80).accessibilityIdentifier("art"),
       {400, 217, 100, 80}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(stageForTest(c.hint, c.art), {.size = {900, 600}});
    EXPECT_EQ(h.get(Query::testId("dock")).frame(), ui::Rect(14, 502, 872, 84)) << c.name;
    EXPECT_EQ(h.get(Query::testId("art")).frame(), c.artFrame) << c.name;
    if (c.hint) {
      const ui::Rect hint = h.get(Query::text(*c.hint)).frame();
      EXPECT_EQ(hint.maxY() + 12, 502) << c.name;  // the dock follows the hint's padding
    }
  }
}

TEST(WideShopStage, TheGlowFollowsTheShorterSideAndTheFloorKeepsItsSize) {
  struct Case {
    const char* name;
    ui::Size stage;
    double areaWidth, areaHeight;  // the art area with its top padding
    double diameter;
  };
  // The area is the stage less the dock's 98. Each expected diameter is the smaller of 1.08 times
  // the width and 1.15 times the height: for 900 by 502 that is 577.3 and not 972.
  const Case cases[] = {
      {"wide: 1.15 × the height", {900, 600}, 900, 502, 1.15 * 502},
      {"tall: 1.08 × the width", {300, 900}, 300, 802, 1.08 * 300},
      {"narrower than the floor", {200, 500}, 200, 402, 1.08 * 200},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(stageForTest(std::nullopt, flexibleArt()), {.size = c.stage});
    const auto glow = stageGlowFills(h);
    ASSERT_EQ(glow.size(), 2U) << c.name;
    const ui::Rect disc = glow[0].bounds;
    EXPECT_NEAR(disc.width, c.diameter, 1e-9) << c.name;
    EXPECT_NEAR(disc.midX(), c.areaWidth / 2, 1e-9) << c.name;
    // The glow is centred on the area including its top padding, so on the 900 by 600 stage its
    // middle is at 251 while the art's is at 257.
    EXPECT_NEAR(disc.midY(), c.areaHeight / 2, 1e-9) << c.name;
    EXPECT_NEAR(glow[0].paint.endRadius, c.diameter / 2, 1e-9) << c.name;
    EXPECT_EQ(glow[0].paint.stops.front().color.hex(), "#A08CF342") << c.name;  // 0.26
    // The last stop is fully clear, so the disc fades out with no visible rim.
    EXPECT_EQ(glow[0].paint.stops.back().color.alpha, 0) << c.name;
    const ui::Rect floor = glow[1].bounds;
    // The floor stays 240 wide even on the stage that is only 200 wide.
    EXPECT_EQ(floor.width, 240) << c.name;
    EXPECT_EQ(floor.height, 30) << c.name;
    EXPECT_NEAR(floor.midY(), 0.86 * c.areaHeight, 1e-9) << c.name;
    EXPECT_EQ(glow[1].paint.endRadius, 120) << c.name;
    EXPECT_EQ(glow[1].paint.stops.front().color.hex(), "#00000052") << c.name;  // 0.32
  }
}

TEST(WideShopStage, TheCardIsClippedAndBorderedByItsRoundedEdgeInBothAppearances) {
  struct Case {
    ui::ColorScheme scheme;
    const char *surface, *hairline;
  };
  for (const Case& c : {Case{ui::ColorScheme::light, "#FCFCFE", "#E8E6F0"},
                        Case{ui::ColorScheme::dark, "#262529", "#2E2D32"}}) {
    ui::testkit::ViewFixture f;
    auto h = f.show(stageForTest("Drag to turn", flexibleArt()),
                    {.size = {400, 500}, .appearance = c.scheme});
    std::optional<ui::RGBA> card;
    std::optional<ui::StrokeItem> edge;
    bool clipped = false;
    for (const auto& item : h.displayList()) {
      // The card is the first thing filled, so later fills, such as the glow and the art, must not
      // replace it.
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content); fill && !card)
        card = ui::solidColor(fill->paint);
      if (const auto* s = std::get_if<ui::StrokeItem>(&item.content)) edge = *s;
      if (const auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->clip) clipped = true;
    }
    ASSERT_TRUE(card && edge);
    EXPECT_EQ(card->hex(), c.surface);
    EXPECT_EQ(ui::solidColor(edge->paint)->hex(), c.hairline);
    EXPECT_EQ(edge->style.lineWidth, 1);
    EXPECT_TRUE(clipped);
  }
}

TEST(WideShopStage, OnlyTheArtAndTheDockAreRead) {
  ui::testkit::ViewFixture f;
  auto h = f.show(
      ui::View(MVWideShopStage{
          .hint = "Drag to turn", .art = ui::Text("Straw hat picture"), .dock = ui::Text("Dock")}),
      {.size = {500, 500}});
  std::vector<std::string> labels;
  for (const auto& e : h.accessibilityTree().children) labels.push_back(e.label);
  // The hint is shown but not read, and the art comes before the dock.
  EXPECT_EQ(labels, (std::vector<std::string>{"Straw hat picture", "Dock"}));
}

}  // namespace
}  // namespace MarvaneWideGarden
