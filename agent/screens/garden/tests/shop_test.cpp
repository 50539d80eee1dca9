/*
 * Checks the garden shop's rows, cards and pills by showing each in a harness of known size and
 * reading back frames, colours, labels and taps. Most expected positions are spelled out as sums
 * of the insets, gaps and text widths that make them up, so a changed measure shows which part
 * moved. Button tests count presses through a local integer that the view's action refers to, and
 * it must therefore outlive the harness. The two helpers build the goal row and the days of a week
 * that several cases share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/garden/coin_pill.hpp"
#include "agent/screens/garden/coin_row.hpp"
#include "agent/screens/garden/coin_toss.hpp"
#include "agent/screens/garden/collect_card.hpp"
#include "agent/screens/garden/goal_row.hpp"
#include "agent/screens/garden/tests/painted.hpp"
#include "agent/screens/garden/week_pledges.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneGarden {
namespace {

// The action copies the pointer, so the caller's counter must live as long as the row. With a null
// pointer a press does nothing.
MVGoalRow hatRow(double progress, int* presses = nullptr) {
  return {.title = "Sun hat",
          .progress = progress,
          .amounts = "48 / 120",
          .description = "Saving for the sun hat",
          .action = [presses] {
            if (presses) ++*presses;
          }};
}

TEST(GoalRow, DrawsItsShareWithinNothingAndAll) {
  struct Case {
    double progress;
    std::optional<double> share;  // of the bar's width; none: no fill
  };
  // Progress is held to 0 to 1. Nothing to show, whether below zero or not a number, means no fill
  // item at all instead of one of zero width.
  const Case cases[] = {{-0.2, std::nullopt}, {0.5, 0.5}, {1.3, 1}, {std::nan(""), std::nullopt}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(hatRow(c.progress)).frame(340, std::nullopt), {.size = {340, 100}});
    std::vector<double> widths;
    for (const auto& item : h.displayList()) {
      const auto* fill = std::get_if<ui::FillItem>(&item.content);
      const auto* colour = fill ? std::get_if<ui::RGBA>(&fill->paint) : nullptr;
      if (colour && colour->hex() == "#7A5000") {
        // Measured after the item's transform, so this is the width in the window.
        widths.push_back(fill->path.transformed(item.transform).bounds().width);
      }
    }
    ASSERT_EQ(widths.size(), c.share ? 1U : 0U) << c.progress;
    if (c.share) {
      // The bar is what the amounts (8 characters at 13 points: 52), the gift's box (22) and
      // the gaps leave of 340 − 28.
      EXPECT_NEAR(widths[0], (340 - 28 - 22 - 52 - 20) * *c.share, 1e-9) << c.progress;
    }
  }
}

TEST(GoalRow, StaysAtMost340WideAndIsOneButton) {
  struct Case {
    double container, width, x;
  };
  // In 400 points the row stops at 340 and is centred, leaving (400 - 340) / 2 = 30 on the left;
  // in 300 it fills the width.
  const Case cases[] = {{400, 340, 30}, {300, 300, 0}};
  for (const Case& c : cases) {
    int presses = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(hatRow(0.4, &presses))
                               .frame(c.container, std::nullopt)
                               .accessibilityIdentifier("row"),
                           {.size = {c.container, 100}});
    const auto& row = h.get(ui::Query::label("Saving for the sun hat")).element();
    EXPECT_NEAR(row.frame.width, c.width, 1e-9);
    EXPECT_NEAR(row.frame.x, c.x, 1e-9);
    // Title and amounts must not appear as separate elements, because the row is read and pressed
    // as one button.
    EXPECT_TRUE(row.children.empty());
    EXPECT_TRUE(row.hasTrait(ui::AccessibilityTrait::button));
    EXPECT_TRUE(h.tap(ui::Query::label("Saving for the sun hat")));
    EXPECT_EQ(presses, 1);
  }
}

TEST(CoinPill, IsReadAsItsText) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCoinPill{.text = "+20"}, {.size = {200, 60}});
  // The text doubles as the accessibility label, so the pill needs no description of its own.
  EXPECT_EQ(h.get(ui::Query::label("+20")).element().frame.height, 32);
  EXPECT_TRUE(testkit::Painted(h).fills.contains("#FFF0C2"));
}

TEST(CollectCard, ShowsItsArtAndIsReadAsItsWords) {
  struct Case {
    MVCollectCard::Art art;
    const char* face;  // the art's own colour
  };
  // Each art is recognised by one fill colour that it must paint.
  const Case cases[] = {{MVCollectCard::Art::chest, "#B07A45"},
                        {MVCollectCard::Art::badge, "#A08CF3"},
                        {MVCollectCard::Art::stage, "#7DB82F"},
                        {MVCollectCard::Art::gift, "#A08CF3"}};
  for (const Case& c : cases) {
    int presses = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVCollectCard{.title = "Daily chest",
                                                  .line = "Ready to open",
                                                  .art = c.art,
                                                  .action = [&] { ++presses; }})
                               .frame(340, std::nullopt),
                           {.size = {340, 120}});
    EXPECT_TRUE(testkit::Painted(h).fills.contains(c.face)) << c.face;
    // Without a description the label is the title and the line joined by a comma.
    const auto& card = h.get(ui::Query::label("Daily chest, Ready to open")).element();
    EXPECT_TRUE(card.hasTrait(ui::AccessibilityTrait::button));
    EXPECT_TRUE(h.tap(ui::Query::label("Daily chest, Ready to open")));
    EXPECT_EQ(presses, 1);
  }
  const MVCollectCard described{.title = "A", .line = "B", .description = "Open the chest"};
  // A description replaces the joined title and line entirely.
  EXPECT_EQ(described.spokenLabel(), "Open the chest");
}

TEST(CollectCard, ReportsWhereItsCoinSitsInTheTossSpace) {
  std::vector<ui::Rect> placed;
  ui::testkit::ViewFixture f;
  const ui::View card = MVCollectCard{.title = "Daily chest",
                                      .line = "Ready to open",
                                      .onCoinPlaced = [&](ui::Rect r) { placed.push_back(r); }};
  // The named space is applied outside the padding, so the reported rectangle includes the 20
  // points leading and 30 on top. The card finds the space by name; it has to be the toss's own.
  ui::Harness h = f.show(ui::VStack({.spacing = 0}, {ui::View(card).frame(340, std::nullopt)})
                             .padding({.top = 30, .leading = 20})
                             .modifier(ui::coordinateSpace(std::string(MVCoinToss::spaceName))),
                         {.size = {400, 200}});
  ASSERT_FALSE(placed.empty());
  // Layout may report more than once before it settles, so the last report is the one that counts.
  const ui::Rect coin = placed.back();
  EXPECT_EQ(coin.size(), ui::Size(28, 28));
  // The coin's right edge is at 20 + 340 - 14 = 346.
  EXPECT_NEAR(coin.x + coin.width, 20 + 340 - 14, 1e-9);  // at the trailing inset
  EXPECT_GT(coin.y, 30);
  const std::size_t reports = placed.size();
  // Nothing changed, so another update must not call back.
  h.update();
  EXPECT_EQ(placed.size(), reports);  // told again only when it moves
}

TEST(CoinRow, PutsItsCoinAndPayAtTheTrailingEdgeAndChecksWhenDone) {
  for (const bool done : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVCoinRow{.systemImage = "flame.fill",
                                              .title = "Check in",
                                              .line = "Once a day",
                                              .pays = "+5",
                                              .done = done})
                               .frame(360, std::nullopt),
                           {.size = {360, 120}});
    const ui::Rect pays = h.get(ui::Query::text("+5")).frame();
    // When done, the pay moves 46 points in from the edge, to 314, and green appears; otherwise it
    // ends flush at 360.
    EXPECT_NEAR(pays.x + pays.width, done ? 360 - 14 - 32 : 360, 1e-9);
    EXPECT_EQ(h.count(ui::Query::text("Check in")), 1U);
    EXPECT_EQ(testkit::Painted(h).fills.contains("#7DB82F"), done);
  }
}

// Gives the first n days, with n at most 7, the length of the letter table. Day 0 is pledged, day
// 1 is missed and also today, and the rest lie ahead. Letters repeat, so the ids tell the days
// apart.
std::vector<MVWeekPledges::Day> daysOf(std::size_t n) {
  using Mark = MVWeekPledges::Mark;
  const char* letters[] = {"M", "T", "W", "T", "F", "S", "S"};
  std::vector<MVWeekPledges::Day> days;
  for (std::size_t i = 0; i < n; ++i) {
    days.push_back({.id = static_cast<int>(i),
                    .letter = letters[i],
                    .mark = i == 0   ? Mark::pledged
                            : i == 1 ? Mark::missed
                                     : Mark::ahead,
                    .today = i == 1});
  }
  return days;
}

TEST(WeekPledges, ShareTheStripEquallyAndBoldenToday) {
  for (const std::size_t n : {std::size_t{7}, std::size_t{3}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVWeekPledges{.title = "This week", .count = "4 of 7", .days = daysOf(n)})
                   .frame(360, std::nullopt),
               {.size = {360, 200}});
    // The strip keeps 16 points free on each side and splits the other 328 evenly: about 46.9 a
    // day for seven days, 109.3 for three.
    const double column = (360.0 - 32) / static_cast<double>(n);
    // The letters stand centred in their columns.
    const ui::Rect w = h.get(ui::Query::text("W", 0)).frame();
    if (n == 7) {
      // W is the third day, so its centre lies two and a half columns in, at about 133.1.
      EXPECT_NEAR(w.x + w.width / 2, 16 + 2.5 * column, 1e-9);
    }
    const ui::Rect m = h.get(ui::Query::text("M")).frame();
    EXPECT_NEAR(m.x + m.width / 2, 16 + 0.5 * column, 1e-9);
    // T stands for two days in a full week; index 0 picks the first, which is today.
    const auto today = h.get(ui::Query::text("T", 0));
    EXPECT_EQ(today.font()->face, "Nunito-Black");
    EXPECT_EQ(today.textColor()->hex(), "#19171F");
    EXPECT_EQ(h.get(ui::Query::text("M")).font()->face, "Nunito-ExtraBold");
    // The missed day's ring: dashed, at half the cross's opacity.
    bool ring = false;
    for (const auto& item : h.displayList()) {
      const auto* stroke = std::get_if<ui::StrokeItem>(&item.content);
      // The dash pattern is what tells this ring from other strokes. The flag makes the test fail
      // if no such stroke is found, when the opacity check would never run.
      if (stroke && stroke->style.dash == std::vector<double>{3, 3}) {
        EXPECT_NEAR(std::get<ui::RGBA>(stroke->paint).alpha, 0.5, 1e-9);
        ring = true;
      }
    }
    EXPECT_TRUE(ring);
  }
}

}  // namespace
}  // namespace MarvaneGarden

namespace MarvaneGarden {
namespace {

// Title (16 points, 1.25-em lines), 3, line (13 points), padded 10 over and under: under the
// 68-point minimum at the standard size, over it at 1.5.
TEST(CollectCard, FillsItsWidthAndGrowsWithTheTextSize) {
  struct Case {
    double width, textScale;
    ui::Size frame;
  };
  // At the standard size the content needs 20 + 3 + 16.25 + 20 = 59.25, so the 68-point minimum
  // decides. At 1.5 the lines grow to 30 and 24.375 while the gap and padding stay, giving 77.375.
  const Case cases[] = {
      {300, 1, {300, 68}}, {400, 1, {400, 68}}, {300, 1.5, {300, 30 + 3 + 24.375 + 20}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVCollectCard{.title = "Daily chest", .line = "Ready"})
                               .frame(c.width, std::nullopt)
                               .accessibilityIdentifier("card"),
                           {.size = {c.width, 300}, .textScale = c.textScale});
    EXPECT_EQ(h.get(ui::Query::testId("card")).frame().size(), c.frame) << c.textScale;
  }
}

}  // namespace
}  // namespace MarvaneGarden
