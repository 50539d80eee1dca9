// The ended screen's month card of day stones, its key and its note.

#include "agent/screens/challenge_cards/ended_month_card.hpp"

#include <gtest/gtest.h>

#include "agent/screens/challenge_cards/ended_key.hpp"
#include "agent/screens/challenge_cards/ended_note.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// Renders the month card, its key and its note, and checks the geometry, the colours and the
// spoken labels against fixed numbers. monthOf makes numbered days that share one look and are
// read as "Day 1", "Day 2" and so on; card wraps them in a month with fixed headings. The tests
// find a day's frame by that spoken label and then pick its stone out of the fills in the display
// list, where the order of drawing matters: the lip comes before the face that covers it.
std::vector<MVEndedDay> monthOf(int n, MVEndedLook look = MVEndedLook::clean) {
  std::vector<MVEndedDay> days;
  for (int d = 1; d <= n; ++d)
    days.push_back({std::to_string(d), look, "Day " + std::to_string(d)});
  return days;
}

// The count is fixed text and does not follow the days passed in. No arrows are set, so a test
// that wants them has to fill in nav itself.
MVEndedMonthCard card(long long lead, std::vector<MVEndedDay> days) {
  return {.title = "March",
          .count = "24 of 31",
          .countTone = ui::Color::hex(0x3F6B0E),
          .weekdays = {"M", "T", "W", "T", "F", "S", "S"},
          .lead = lead,
          .days = std::move(days)};
}

// A lead below none counts as none and one past a week as six, so no cell list is ever built
// from a huge or negative number.
TEST(EndedMonthCardTest, TheGridHasAsManyWeeksAsItsLeadAndDaysNeed) {
  struct Case {
    long long lead;
    int days;
    int usedLead;
    std::size_t rows;
  };
  for (const Case c : {Case{3, 31, 3, 5}, Case{0, 28, 0, 4}, Case{-2, 7, 0, 1},
                       Case{1'000'000'000'000LL, 1, 6, 1}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(card(c.lead, monthOf(c.days)), {.size = {390, 600}});
    const ui::Rect first = h.get(Query::label("Day 1")).frame();
    const ui::Rect last = h.get(Query::label("Day " + std::to_string(c.days))).frame();
    // The cell of the last day, counted from 0. For a lead of 3 and 31 days it is 33: row 4 and
    // column 5, so the last day stands 4 × 42 = 168 below the first and two columns to its right.
    const int cell = c.usedLead + c.days - 1;
    // Rows 35 high and 7 apart; columns an equal share of the width, 6 apart.
    EXPECT_NEAR(last.y - first.y, (cell / 7) * 42.0, 1e-6) << c.lead;
    // The first day always stands in row 0 at column usedLead, since that is at most 6, so the
    // difference in columns is taken from there. It is negative when the last day lies further
    // left.
    EXPECT_NEAR(last.x - first.x, (cell % 7 - c.usedLead) * (first.width + 6), 1e-6) << c.lead;
    EXPECT_EQ(static_cast<std::size_t>(cell / 7 + 1), c.rows);
  }
  ui::testkit::ViewFixture f;
  ui::Harness empty = f.show(card(0, {}), {.size = {390, 600}});
  EXPECT_EQ(empty.count(Query::text("March")), 1u);
  // Rows are 35 high, so a fill taller than 60 cannot be a stone.
  for (const auto& d : testing::drawnFills(empty)) EXPECT_GT(d.bounds.height, 60);  // no stones
}

TEST(EndedMonthCardTest, EachLookDrawsItsStoneAndADayIsReadAsItsDescription) {
  struct Case {
    MVEndedLook look;
    ui::ColorScheme scheme;
    const char* lip;
    const char* fill;
    const char* ink;  // none for a seed, drawn as the seed
  };
  const Case cases[] = {
      {MVEndedLook::clean, ui::ColorScheme::light, "#6A9E25", "#7DB82F", "#FFFFFF"},
      {MVEndedLook::best, ui::ColorScheme::dark, "#E0A21A", "#FFC53D", "#19171F"},
      {MVEndedLook::seed, ui::ColorScheme::light, "#C8955E", "#F6E7D6", ""},
      {MVEndedLook::missed, ui::ColorScheme::dark, "#28272C", "#2E2E32", "#6E6B78"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    // A lead of 6 puts the single day in the last column of the first row.
    ui::Harness h =
        f.show(card(6, monthOf(1, c.look)), {.size = {390, 600}, .appearance = c.scheme});
    const ui::Rect stone = h.get(Query::label("Day 1")).frame();
    std::vector<testing::DrawnShape> inStone;
    // Fills that reach past the stone's sides, such as the card behind it, are dropped, and so are
    // shapes lower than 32, such as small drawings on the face. The lip and the face remain.
    for (const auto& d : testing::drawnFills(h))
      if (d.bounds.x >= stone.x - 1e-6 && d.bounds.maxX() <= stone.maxX() + 1e-6 &&
          d.bounds.height >= 32)
        inStone.push_back(d);
    ASSERT_EQ(inStone.size(), 2u) << static_cast<int>(c.look);
    EXPECT_EQ(inStone[0].hex, c.lip);
    EXPECT_EQ(inStone[1].hex, c.fill);
    // The face is drawn second and 3 higher, so just the lower edge of the lip stays visible.
    EXPECT_NEAR(inStone[0].bounds.y - inStone[1].bounds.y, 3, 1e-9);
    EXPECT_EQ(h.count(Query::text("1")), *c.ink ? 1u : 0u);
    if (*c.ink) {
      EXPECT_EQ(h.get(Query::text("1")).textColor()->hex(), c.ink);
    }
    // The day is a single element: its number is drawn but not read in addition to the
    // description.
    EXPECT_TRUE(h.get(Query::label("Day 1")).element().children.empty());
  }
  ui::testkit::ViewFixture f;
  // A day outside the challenge still shows its number, in a paler ink, and keeps its spoken
  // description.
  ui::Harness h = f.show(card(0, monthOf(1, MVEndedLook::outside)), {.size = {390, 600}});
  EXPECT_EQ(h.get(Query::text("1")).textColor()->hex(), "#DBD8E6");
  EXPECT_EQ(h.count(Query::label("Day 1")), 1u);
  EXPECT_EQ(h.count(Query::label("M")), 0u);  // the weekdays are silent
}

TEST(EndedMonthCardTest, AnArrowWithoutAnActionShowsDisabledAndTheOtherSteps) {
  ui::testkit::ViewFixture f;
  int next = 0;
  // The previous arrow gets a label but no action. It must still be present and marked as not
  // enabled, not left out.
  MVEndedMonthCard c = card(0, monthOf(3));
  c.nav =
      MVEndedMonthNav{.previousLabel = "February", .nextLabel = "April", .onNext = [&] { ++next; }};
  ui::Harness h = f.show(c, {.size = {390, 600}});
  EXPECT_TRUE(
      h.get(Query::label("February")).element().hasTrait(ui::AccessibilityTrait::notEnabled));
  h.tap(Query::label("April"));
  EXPECT_EQ(next, 1);
  // With arrows on both sides the title is centred on the card.
  EXPECT_NEAR(h.get(Query::text("March")).frame().midX(), 195, 1e-6);
  // Without arrows the title starts at the card's leading edge, the count at the trailing one.
  ui::Harness plain = f.show(card(0, monthOf(3)), {.size = {390, 600}});
  EXPECT_EQ(plain.get(Query::text("March")).frame().x, 14);
  EXPECT_EQ(plain.get(Query::text("24 of 31")).frame().maxX(), 390 - 14);
}

TEST(EndedKeyTest, EachLookShowsItsSwatchBeforeItsWordsReadInOrder) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVEndedKey{.items = {{MVEndedLook::clean, "Clean"},
                                              {MVEndedLook::outside, "Not in it"},
                                              {MVEndedLook::best, "Best run"}}},
                         {.size = {390, 200}});
  const auto fills = testing::drawnFills(h);
  // Each swatch is a lip followed by a face, so the faces are at the odd indexes: 1 for the clean
  // days and 3 for the best run.
  ASSERT_EQ(fills.size(), 4u);  // two swatches of two: none for the day outside
  EXPECT_EQ(fills[0].hex, "#6A9E25");
  EXPECT_EQ(fills[1].hex, "#7DB82F");
  EXPECT_EQ(fills[1].bounds.width, 12);
  EXPECT_EQ(fills[3].hex, "#FFC53D");
  // The gap from the end of one item's words to the next item's words is just 14, which shows that
  // the item for a day outside reserves no room for a swatch.
  EXPECT_EQ(h.get(Query::text("Not in it")).frame().x - h.get(Query::text("Clean")).frame().maxX(),
            14);
  const auto& tree = h.accessibilityTree();
  // The whole key is one element, whose label must hold the words in the order they are shown.
  ASSERT_EQ(tree.children.size(), 1u);
  EXPECT_NE(tree.children[0].label.find("Clean"), std::string::npos);
  EXPECT_LT(tree.children[0].label.find("Clean"), tree.children[0].label.find("Best run"));
}

TEST(EndedNoteTest, TheSentenceWrapsBesideItsSymbolOnAWell) {
  ui::testkit::ViewFixture f;
  // Eighty letters without a space can wrap only inside the word, so this also covers text with no
  // place to break.
  const std::string text(80, 'n');
  ui::Harness h =
      f.show(MVEndedNote{.systemName = "flag", .text = text, .iconColor = ui::Color::hex(0x5640C2)},
             {.size = {300, 300}});
  EXPECT_GT(h.get(Query::text(text)).linesShown().size(), 2u);
  // The text starts at 42, to the right of the symbol's column.
  EXPECT_EQ(h.get(Query::text(text)).frame().x, 14 + 18 + 10);
  const auto fills = testing::drawnFills(h);
  ASSERT_FALSE(fills.empty());
  // The well lies behind everything else in the note, so it has to be the first fill drawn.
  EXPECT_EQ(fills[0].hex, "#E8E6F0");
}

}  // namespace
}  // namespace MarvaneChallengeCards
