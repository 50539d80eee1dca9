// The ended screen's gold stone and grey flag stone.

#include <gtest/gtest.h>

#include <variant>

#include "agent/screens/challenge_cards/flag_stone.hpp"
#include "agent/screens/challenge_cards/gold_stone.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

// Draws the gold and the grey stone and checks their layers from the bottom up: the lip first, the
// face above it, and the gold stone's highlight between the two. `stoneFills` lists the fills in
// paint order with their bounds moved into place by the item's transform, so positions and sizes
// can be compared directly. It dereferences each fill's solid colour, so it suits stones painted
// without gradients.
std::vector<std::pair<std::string, ui::Rect>> stoneFills(ui::Harness& h) {
  std::vector<std::pair<std::string, ui::Rect>> out;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      out.emplace_back(ui::solidColor(fill->paint)->hex(),
                       fill->path.transformed(item.transform).bounds());
  return out;
}

TEST(GoldStoneTest, AGoldTileOnItsLipWithATopHighlightReadAsItsDescription) {
  // The same measures are expected at both text scales: larger text must not enlarge the stone.
  for (const double scale : {1.0, 1.5}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVGoldStone{.number = "30", .description = "30 clean days"},
                           {.size = {200, 200}, .textScale = scale});
    const auto fills = stoneFills(h);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].first, "#E0A21A");
    EXPECT_NEAR(fills[0].second.y - fills[2].second.y, 5 - 3, 1e-6);  // lip 5 down, face 3 in
    EXPECT_EQ(fills[1].first, "#FFFFFF59");
    EXPECT_EQ(fills[2].first, "#FFC53D");
    EXPECT_NEAR(fills[1].second.width, 92, 1e-6);
    EXPECT_NEAR(fills[1].second.height, 86, 1e-6);
    // The face starts 3 below the highlight's top and is 3 shorter, 86 - 3 = 83, so both end on
    // the same lower edge and the highlight shows as a strip above.
    EXPECT_NEAR(fills[2].second.height, 83, 1e-6);
    EXPECT_EQ(h.get(ui::Query::text("30")).textColor()->hex(), "#19171F");
    const auto& tree = h.accessibilityTree();
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].label, "30 clean days");
    // With no children, the number is not read a second time after the description.
    EXPECT_TRUE(tree.children[0].children.empty());
  }
}

TEST(GoldStoneTest, ANumberTooWideShrinksRatherThanSpillingOutOfTheStone) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVGoldStone{.number = "1000", .description = "1000 days"}, {.size = {200, 200}});
  // 92 is the stone's own width, so the four digits have to fit inside it.
  EXPECT_LE(h.get(ui::Query::text("1000")).frame().width, 92);
}

TEST(FlagStoneTest, AGreyStoneOnItsLipWithAFlagInBothAppearancesAndSilent) {
  struct Case {
    ui::ColorScheme scheme;
    const char* lip;
    const char* face;
  };
  for (const Case& c : {Case{ui::ColorScheme::light, "#DBD8E6", "#E8E6F0"},
                        Case{ui::ColorScheme::dark, "#28272C", "#2E2E32"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVFlagStone{}, {.size = {200, 200}, .appearance = c.scheme});
    const auto fills = stoneFills(h);
    // Two is a minimum because the flag may add fills of its own after the lip and face.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].first, c.lip);
    EXPECT_EQ(fills[1].first, c.face);
    // The lip is as large as the face but 5 lower, so that much of it shows below.
    EXPECT_NEAR(fills[0].second.y - fills[1].second.y, 5, 1e-6);
    EXPECT_NEAR(fills[1].second.width, 88, 1e-6);
    EXPECT_NEAR(fills[1].second.height, 82, 1e-6);
    // The stone is decoration and adds nothing for assistive technologies.
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

}  // namespace
}  // namespace MarvaneChallengeCards
