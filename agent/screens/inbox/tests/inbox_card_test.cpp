// The inbox card, its divider and the loading skeleton: the card's border and lower band, the
// skeleton's rows, bars and dividers, its breathing and what assistive technologies read.

#include "agent/screens/inbox/inbox_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/inbox_skeleton.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneInbox {
namespace {

namespace MVColor = MarvaneDesign::MVColor;
using ui::Query;

// The card is filled with clear rows of known height, so each expected frame is a sum of border,
// rows, dividers and band. The skeleton is measured by the same sums, since it draws its rows
// inside such a card. Its bar shares come from a static function tested without a view, and the
// layout test then checks that the drawn widths use them. Nothing here advances the clock, so the
// values read are those of the first frame.
struct InboxCardTest : ::testing::Test {
  ui::testkit::ViewFixture f;
};

TEST_F(InboxCardTest, RowsTouchAndTheBorderAndBandAddToTheCard) {
  // Fixes the height and leaves the width open, so the row takes all the card offers: 356 of 360
  // once the border is off.
  const ui::View oneRow =
      ui::View(ui::Color::clear()).frame(std::nullopt, 60).accessibilityIdentifier("a");
  for (const double width : {360.0, 240.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = f.show(ui::View(MVInboxCard{{oneRow, MVInboxDivider(),
                                                 ui::View(ui::Color::clear())
                                                     .frame(std::nullopt, 50)
                                                     .accessibilityIdentifier("b")}})
                               .accessibilityIdentifier("card"),
                           {.size = {width, 400}});
    // 2 of border round 60 + 2 + 50, then the 4-point band below.
    EXPECT_EQ(h.get(Query::testId("card")).frame(), (ui::Rect{0, 0, width, 2 + 112 + 2 + 4}));
    EXPECT_EQ(h.get(Query::testId("a")).frame(), (ui::Rect{2, 2, width - 4, 60}));
    // The second row starts at 64, straight after the first row and the 2-point divider, with no
    // gap between them.
    EXPECT_EQ(h.get(Query::testId("b")).frame().y, 2 + 60 + 2);
    // `ty` is the shift down: the edge is drawn 4 lower, and that is what shows as the band.
    EXPECT_EQ(h.get(Query::testId("card-edge")).drawTransform().ty, 4);
  }
}

TEST_F(InboxCardTest, TheCardAndDividerTakeTheirTokensInBothAppearances) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    // A divider as the only row is enough here, and it puts the rule directly under the top
    // border, at y 2.
    ui::Harness h =
        f.show(ui::View(MVInboxCard{{MVInboxDivider()}}).accessibilityIdentifier("card"),
               {.size = {300, 200}, .appearance = scheme});
    EXPECT_EQ(h.get(Query::testId("card-edge")).fillColor()->hex(),
              MVColor::line.resolve(scheme).hex());
    EXPECT_EQ(h.get(Query::testId("inbox-divider")).fillColor()->hex(),
              MVColor::divider.resolve(scheme).hex());
    // The rule is inset as the rows are.
    EXPECT_EQ(h.get(Query::testId("inbox-divider")).frame(),
              (ui::Rect{2 + 14, 2, 300 - 4 - 28, 2}));
  }
}

TEST(InboxSkeletonBars, TheFirstBarsTakeTheirSharesInTurn) {
  // The shares repeat every four rows. Negative indexes wrap as well: -1 counts as 3 and takes
  // 0.46, and -4 counts as 0. A bare `%` would leave -1 negative, so the remainder needs
  // correcting before it picks a share.
  struct Case {
    int index;
    double share;
  } cases[] = {{0, 0.72}, {1, 0.5}, {2, 0.64}, {3, 0.46}, {4, 0.72}, {-1, 0.46}, {-4, 0.72}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(MVInboxSkeleton::firstBarShare(c.index), c.share) << c.index;
}

TEST_F(InboxCardTest, TheSkeletonDrawsAtLeastOneRowWithDividersBetweenOnly) {
  // `rows` is what is asked for and `drawnRows` what appears: zero and negative counts still draw
  // one row.
  struct Case {
    bool heading;
    int rows;
    std::size_t drawnRows;
  } cases[] = {{false, 0, 1}, {false, -3, 1}, {true, 1, 1}, {true, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    ui::Harness plain =
        f.show(MVInboxSkeleton{.heading = false, .rows = c.rows, .label = "Loading"},
               {.size = {360, 900}});
    ui::Harness h =
        f.show(ui::View(MVInboxSkeleton{.heading = c.heading, .rows = c.rows, .label = "Loading"})
                   .accessibilityIdentifier("skeleton"),
               {.size = {360, 900}});
    // One 68-point row (44 + 2 × 12) and a 2-point divider apart, in a card of 2 + 2 + 4.
    const double card = 68.0 * c.drawnRows + 2.0 * (c.drawnRows - 1) + 8;
    // Five rows make 340, their four dividers 8 and the card's own parts 8, so 356; the heading
    // adds 32 for 388. A single row without a heading comes to 76.
    EXPECT_EQ(h.get(Query::testId("skeleton")).frame().height, card + (c.heading ? 24 + 8 : 0));
    // One element, read as loading, its shapes silent.
    const ui::AccessibilityElement& tree = h.accessibilityTree();
    // Must hold before the first child is read below.
    ASSERT_EQ(tree.children.size(), 1u);
    EXPECT_EQ(tree.children[0].label, "Loading");
    EXPECT_TRUE(tree.children[0].children.empty());
  }
}

TEST_F(InboxCardTest, EachPlaceholderBreathesAndRestsAtSeventyPercentWithReduceMotion) {
  for (const bool still : {false, true}) {
    SCOPED_TRACE(still);
    ui::Harness h = f.show(MVInboxSkeleton{.heading = true, .rows = 2, .label = "Loading"},
                           {.size = {360, 400}, .reduceMotion = still});
    // The second argument picks a later match, so `skeleton-lead` 1 is the lead of the second row.
    // Both rows have to agree with the heading.
    for (const Query& q : {Query::testId("skeleton-heading"), Query::testId("skeleton-lead"),
                           Query::testId("skeleton-lead", 1)})
      EXPECT_DOUBLE_EQ(h.get(q).opacity(), still ? 0.7 : 0.45) << q.describe();
  }
}

TEST_F(InboxCardTest, TheBarsOfARowTakeTheirShareOfTheTextColumn) {
  ui::Harness h = f.show(MVInboxSkeleton{.rows = 2, .label = "Loading"}, {.size = {360, 400}});
  // The text column: 360 less 2 × 2 of border, 2 × 14 of inset, the 44 lead, the 34 time and
  // two gaps of 12.
  const double column = 360 - 4 - 28 - 44 - 34 - 24;
  // Bars are numbered through the whole skeleton, two to a row, so 0 and 2 are first bars and 1
  // and 3 second bars. The column is 226 wide, which makes the first bar 162.72 and the one under
  // it 94.92.
  struct Case {
    std::size_t bar;
    double share;
    double height;
  } cases[] = {{0, 0.72, 14}, {1, 0.42, 10}, {2, 0.5, 14}, {3, 0.42, 10}};
  for (const Case& c : cases) {
    const ui::Rect bar = h.get(Query::testId("skeleton-bar", c.bar)).frame();
    EXPECT_DOUBLE_EQ(bar.width, column * c.share) << c.bar;
    EXPECT_EQ(bar.height, c.height) << c.bar;
    // Every bar starts at 72; a shorter one leaves its gap at the far end.
    EXPECT_EQ(bar.x, 2 + 14 + 44 + 12) << c.bar;
  }
}

}  // namespace
}  // namespace MarvaneInbox
