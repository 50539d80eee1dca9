// The badge grid: its columns by layout family and count, fillers that keep a short row's
// columns, its card or surface, taps by id, the ripple of the flame, and what it reads as.

#include "agent/screens/profile/badge_grid.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using MarvaneDesign::MVBadgeDays;
using MarvaneDesign::MVBadgeFlag;
using MarvaneDesign::MVBadgeRarity;
using MarvaneDesign::MVBadgeTrophy;
using MarvaneDesign::MVLayout;
using ui::Query;

std::vector<MVBadgeGridItem> badgeItems(std::size_t n) {
  std::vector<MVBadgeGridItem> items;
  for (std::size_t i = 0; i < n; ++i)
    items.push_back({.id = "b" + std::to_string(i),
                     .face = MVBadgeDays{std::to_string(i + 1), "days"},
                     .rarity = MVBadgeRarity::rare,
                     .name = "Badge " + std::to_string(i),
                     .spoken = "Badge number " + std::to_string(i)});
  return items;
}

ui::EnvironmentValues onLayout(MVLayout layout) {
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvLayout>(layout);
  return env;
}

class BadgeGridTest : public ::testing::Test {
 protected:
  ui::testkit::ViewFixture f;
  std::vector<std::string> tapped;
  MVBadgeGrid grid(std::vector<MVBadgeGridItem> items) {
    return {.items = std::move(items), .motion = nullptr, .onTap = [this](const std::string& id) {
              tapped.push_back(id);
            }};
  }
};

// A wide page's grid stands 16 in from its surface's sides; columns share the rest, 6 apart.
TEST_F(BadgeGridTest, AWidePageSizesItsColumnsByTheCount) {
  constexpr double kWideWindow = 700;
  struct Case {
    std::size_t items, columns, badgesInLastRow;
  } cases[] = {{3, 4, 3}, {6, 6, 6}, {9, 7, 2}};
  for (const Case& c : cases) {
    ui::Harness h = f.show(grid(badgeItems(c.items)),
                           {.size = {kWideWindow, 600}, .environment = onLayout(MVLayout::wide)});
    const double column =
        (kWideWindow - 2 * 16 - 6 * static_cast<double>(c.columns - 1)) / c.columns;
    const ui::Rect first = h.get(Query::label("Badge number 0")).frame();
    EXPECT_NEAR(first.width, column, 1e-9) << c.items;
    EXPECT_NEAR(first.x, 16, 1e-9) << c.items;
    const ui::Rect last =
        h.get(Query::label("Badge number " + std::to_string(c.items - 1))).frame();
    // The last badge sits in the column its position in its row gives.
    const std::size_t k = (c.items - 1) % c.columns;
    EXPECT_NEAR(last.x, 16 + static_cast<double>(k) * (column + 6), 1e-9) << c.items;
    EXPECT_EQ(h.count(Query::kind("button")), c.items);
  }
}

TEST_F(BadgeGridTest, APhoneShowsFourColumnsOnACardAndAShortRowKeepsThem) {
  ui::Harness h = f.show(grid(badgeItems(5)), {.size = {390, 600}});
  const ui::Rect first = h.get(Query::label("Badge number 0")).frame();
  const ui::Rect fifth = h.get(Query::label("Badge number 4")).frame();
  EXPECT_NEAR(fifth.width, first.width, 1e-9);
  EXPECT_NEAR(fifth.x, first.x, 1e-9);
  EXPECT_NEAR(fifth.y, first.maxY() + 14, 1e-9);
  EXPECT_NEAR(h.get(Query::label("Badge number 3")).frame().maxX() - first.x,
              4 * first.width + 3 * 6, 1e-9);
  // Badges 54 wide on a phone, names in the second text colour.
  EXPECT_NEAR(h.get(Query::kind("canvas")).frame().width, 54, 1e-9);
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::Harness s = f.show(grid(badgeItems(1)), {.size = {390, 300}, .appearance = scheme});
    EXPECT_EQ(s.get(Query::text("Badge 0")).textColor()->hex(),
              MarvaneDesign::MVColor::text2.resolve(scheme).hex());
  }
}

TEST_F(BadgeGridTest, AnEmptyListShowsTheCardWithNoCells) {
  ui::Harness h = f.show(grid({}), {.size = {390, 300}});
  EXPECT_EQ(h.count(Query::kind("canvas")), 0u);
  EXPECT_EQ(h.count(Query::kind("button")), 0u);
  // The card's face is still drawn, as tall as its padding.
  const ui::Found face = h.get(Query::kind("shape"));
  EXPECT_EQ(face.fillColor()->hex(),
            MarvaneDesign::MVColor::surface.resolve(ui::ColorScheme::light).hex());
  EXPECT_NEAR(face.frame().height, 2 * 14, 2.0);
}

TEST_F(BadgeGridTest, EachCellReadsAsOneButtonAndReportsItsId) {
  std::vector<MVBadgeGridItem> items = badgeItems(2);
  items.push_back(items[0]);  // the same id twice: both show, each in its own cell
  items.back().spoken = "Badge again";
  ui::Harness h = f.show(grid(items), {.size = {390, 400}});
  const ui::AccessibilityElement& cell = h.get(Query::label("Badge number 1")).element();
  EXPECT_TRUE(ui::has(cell.traits, ui::AccessibilityTrait::button));
  EXPECT_TRUE(cell.children.empty());
  EXPECT_TRUE(h.tap(Query::label("Badge number 1")));
  EXPECT_TRUE(h.tap(Query::label("Badge again")));
  EXPECT_TRUE(h.tap(Query::label("Badge number 0")));
  EXPECT_EQ(tapped, (std::vector<std::string>{"b1", "b0", "b0"}));
  EXPECT_NE(items[0], items.back());
}

TEST_F(BadgeGridTest, BadgesRippleWithTheFlameByTheirPosition) {
  auto motion = std::make_shared<MVFlameMotion>();
  MVBadgeGrid rippling = grid(badgeItems(3));
  rippling.motion = motion;
  ui::Harness h = f.show(rippling, {.size = {390, 400}});
  motion->ripples.set({0, 1});
  h.update();
  // Each badge is drawn scaled from its design; the rippled one 10 % more.
  const double still = h.get(Query::kind("canvas", 0)).drawTransform().a;
  EXPECT_NEAR(h.get(Query::kind("canvas", 1)).drawTransform().a, 1.1 * still, 1e-12);
  EXPECT_NEAR(h.get(Query::kind("canvas", 2)).drawTransform().a, still, 1e-12);
}

TEST_F(BadgeGridTest, ALongNameStaysOnOneLine) {
  std::vector<MVBadgeGridItem> items = badgeItems(1);
  items[0].name = "A badge name far too long for its narrow column";
  ui::Harness h = f.show(grid(items), {.size = {390, 300}});
  const auto lines = h.get(Query::text(items[0].name)).linesShown();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "…");
}

}  // namespace
}  // namespace MarvaneProfile
