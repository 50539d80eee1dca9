// The chest's box and lid in both states, and the coin chip's frames, ring, words and taps.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>
#include <variant>

#include "agent/kit/garden/chest.hpp"
#include "agent/kit/garden/coin_chip.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The bounds, in the window, of the display list's fill of `hex`.
std::optional<ui::Rect> filledBounds(ui::Harness& h, const char* hex) {
  // Items are searched in draw order and the first match wins, so a colour used by two pieces
  // yields the one drawn first. Fills whose paint has no single colour are passed over.
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (const auto color = ui::solidColor(fill->paint); color && color->hex() == hex)
        return fill->path.transformed(item.transform).bounds();
  return std::nullopt;
}

TEST(ChestTest, FillsItsBoxAndThrowsTheLidBackWhenOpen) {
  struct Case {
    bool open;
    double lidTop, lidBottom;
    bool clasp;
  };
  // The lid's outline with its control points spans 12 to 30 shut; thrown back it is mirrored
  // about its hinge and flattened to 0.55: 30 lands at 16.1 and 12 at 26.
  for (const Case& c : {Case{false, 12, 30, true}, Case{true, 16.1, 26, false}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVChest{.size = 64, .open = c.open}).accessibilityIdentifier("chest"));
    // The box is 15/16 as tall as it is wide, open or shut: 64 gives 60, and 32 below gives 30.
    EXPECT_EQ(h.get(Query::testId("chest")).frame(), ui::Rect(0, 0, 64, 60));
    const auto lid = filledBounds(h, "#C9864A");
    ASSERT_TRUE(lid.has_value());
    // The open bounds fit 32.6 − 0.55 × y: 32.6 − 16.5 = 16.1 and 32.6 − 6.6 = 26. Mirroring swaps
    // the edges, so the shut lid's bottom becomes the open lid's top.
    EXPECT_NEAR(lid->y, c.lidTop, 1e-6) << c.open;
    EXPECT_NEAR(lid->maxY(), c.lidBottom, 1e-6) << c.open;
    // The glow inside shows only when open; the clasp strap only when shut.
    const auto glow = filledBounds(h, "#FFC53D");
    ASSERT_TRUE(glow.has_value());
    // Glow and strap share one colour, so finding it proves nothing by itself. The top edge tells
    // them apart: 14 is the strap's.
    EXPECT_EQ(glow->y == 14, c.clasp) << c.open;
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
  ui::testkit::ViewFixture f;
  ui::Harness half = f.show(ui::View(MVChest{.size = 32}).accessibilityIdentifier("chest"));
  EXPECT_EQ(half.get(Query::testId("chest")).frame(), ui::Rect(0, 0, 32, 30));
  // A size that is not a number gives an empty frame instead of carrying NaN into the layout.
  ui::Harness none = f.show(ui::View(MVChest{.size = std::numeric_limits<double>::quiet_NaN()})
                                .accessibilityIdentifier("chest"));
  EXPECT_EQ(none.get(Query::testId("chest")).frame(), ui::Rect(0, 0, 0, 0));
}

TEST(CoinChipTest, WidensWithItsBalanceAndShowsARingOnlyWithAGoal) {
  // Fredoka 17 under the fixed measurer: 8.5 points a character; "1,240" is 42.5.
  struct Case {
    std::optional<double> goal;
    double width;
  };
  // The sums are 88.5 without a goal and 93.5 with one: the leading piece grows from 22 to 30
  // points while the margin before it shrinks from 7 to 4.
  for (const Case& c :
       {Case{std::nullopt, 7 + 22 + 5 + 42.5 + 12}, Case{0.4, 4 + 30 + 5 + 42.5 + 12}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVCoinChip{.balance = "1,240", .description = "Coins", .goal = c.goal})
                   .accessibilityIdentifier("chip"));
    EXPECT_EQ(h.get(Query::testId("chip")).frame(), ui::Rect(0, 0, c.width, 36));
    EXPECT_EQ(h.count(Query::testId("coin.track")), c.goal ? 1u : 0u);
    EXPECT_EQ(h.get(Query::text("1,240")).font()->size, 17);
  }
}

TEST(CoinChipTest, TheRingsShareStaysWithinTheGoal) {
  struct Case {
    double goal, share;
  };
  // Shares are held to 0…1, so an overshot goal shows a full ring. NaN needs a rule of its own,
  // since comparisons with it are false and a plain clamp could let it through; it counts as 0.
  const Case cases[] = {{-0.5, 0},
                        {0, 0},
                        {0.25, 0.25},
                        {1, 1},
                        {3, 1},
                        {std::numeric_limits<double>::quiet_NaN(), 0},
                        {std::numeric_limits<double>::infinity(), 1}};
  for (const Case& c : cases) EXPECT_EQ(MVCoinChip::ringShare(c.goal), c.share) << c.goal;
}

TEST(CoinChipTest, ColoursInBothAppearances) {
  // The dark words have the same colour as the light lip, so the pieces are looked up by text and
  // by id, not by colour.
  for (const auto& [scheme, words, faceHex, lipHex] :
       {std::tuple{ui::ColorScheme::light, "#7A5000", "#FFF0C2", "#FFDC7A"},
        std::tuple{ui::ColorScheme::dark, "#FFDC7A", "#3A3020", "#5A4A20"}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVCoinChip{.balance = "12", .description = "Coins"}, {.appearance = scheme});
    EXPECT_EQ(h.get(Query::text("12")).textColor()->hex(), words);
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), faceHex);
    EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), lipHex);
  }
}

TEST(CoinChipTest, OneButtonThatRunsAndTicksOnEveryTap) {
  int opened = 0;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCoinChip{
      .balance = "12", .description = "12 coins, open the shop", .action = [&] { ++opened; }});
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  const ui::AccessibilityElement& chip = h.accessibilityTree().children[0];
  EXPECT_EQ(chip.label, "12 coins, open the shop");
  EXPECT_TRUE(chip.hasTrait(ui::AccessibilityTrait::button));
  // With no children, the balance is not read out as a second element beside the chip's
  // description.
  EXPECT_TRUE(chip.children.empty());
  EXPECT_TRUE(h.tap(Query::label("12 coins, open the shop")));
  // The second tap follows at once and must count too: two runs of the action and two haptics.
  EXPECT_TRUE(h.tap(Query::label("12 coins, open the shop")));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

}  // namespace
}  // namespace MarvaneDesign
